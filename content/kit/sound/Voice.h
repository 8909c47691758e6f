// Mandarin speech, joined from recorded syllables and spoken in words and phrases.
#pragma once

#include "kit/sound/Audio.h"
#include "kit/sound/Reading.h"

namespace kit {

/// How a syllable ends: at the end of a phrase as it was recorded, or running on into the next,
/// without the creak into which a syllable said alone falls.
enum class Ending { Alone, RunsOn };

/// One syllable as the voice places it in a sentence.
struct Placed {
  Syllable syllable;
  Ending ending = Ending::Alone;
  /// Where it starts in the sentence, and how long it sounds, in seconds.
  double start = 0;
  double length = 0;
  /// Its pitch, as a factor of the recording's, and its loudness in dBFS.
  double pitch = 1;
  double level = 0;
  /// Where it runs on from or into a neighbour: the pitch in hertz to which its own is bent at
  /// that end, to meet the neighbour's (0 where it keeps its own), and how long it fades in and
  /// out there, in seconds.
  double startMeet = 0;
  double endMeet = 0;
  double fadeIn = 0.004;
  double fadeOut = 0.025;
};

/// How a sentence is spoken: worked out without making a sound.
struct Utterance {
  std::vector<Placed> syllables;
  double seconds = 0;
};
Utterance planned(const std::vector<Syllable>& syllables);

/// The sentence, with no silence before or after it. Digits and + - × ÷ = > < are read out, and
/// "数{shu3}" states a reading. `path` is the sound's place on the site, for the list of readings.
/// Throws BuildError for what the voice cannot say.
Audio spoken(std::string_view sentence, std::string_view path);
/// The same as samples, to be mixed with something else.
Samples speak(std::string_view sentence, std::string_view path);
/// The samples of an utterance.
Samples rendered(const Utterance& utterance);
/// One syllable on its own, as for a chant, `seconds` long.
Samples speak(const Syllable& syllable, double seconds);

/// The syllables of a line that is chanted, each `seconds` long, noted among the readings.
std::vector<Syllable> chanted(std::string_view line, std::string_view path, double seconds);

/// Whether a syllable begins voiced: with a vowel, y, w, m, n, l or r.
bool beginsVoiced(std::string_view sound);
/// The pitch in hertz that the voice means the middle half of a syllable to have.
double plannedPitch(const Placed& placed);

/// Every sentence spoken so far, a line each: the path of one sound that speaks it, the sentence,
/// the same written out, the syllables with their tones, their lengths and where they start in
/// milliseconds.
std::string readingsSpoken();
/// The sentences of those lines, in the order of the sentences.
std::vector<std::string> sentencesSpoken();

}  // namespace kit
