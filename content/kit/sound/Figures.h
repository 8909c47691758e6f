// Measures made speech: how long its syllables sound, where it falls silent, its pitch and level.
#pragma once

#include "kit/sound/Voice.h"

namespace kit {

/// Figures for one sentence, taken from its samples. `utterance` says only where each syllable
/// was laid down; what sounded there is measured.
struct SpeechFigures {
  std::string sentence;
  int syllableCount = 0;
  double seconds = 0;
  /// dBFS: the loudness of the parts that sound, the peak, and samples at full scale.
  double level = 0;
  double peak = 0;
  int clipped = 0;
  /// The longest silence between two syllables of one word, in milliseconds.
  double longestSilenceInWord = 0;
  /// The same between any two syllables of a phrase, where a word may end.
  double longestSilenceInPhrase = 0;
  /// Per phrase of four or more syllables: the last syllable's length, and each neutral one's,
  /// over the phrase's median length.
  std::vector<double> lastShares;
  std::vector<double> neutralShares;
  /// Semitones per syllable, fitted through each statement; and how far the last syllable of a
  /// question stands above the rest of it.
  std::vector<double> statementSlopes;
  std::vector<double> questionRises;
  /// Joins inside a phrase into a syllable that begins voiced; those that fall silent for 20 ms or
  /// more, and those whose voicing carries on with no break of 20 ms.
  int voicedJoins = 0;
  int dippedJoins = 0;
  int keptVoicing = 0;
  /// Semitones between the pitch just before and just after each voiced join inside a word.
  std::vector<double> wordJoinJumps;
  /// A line for each syllable whose pitch is off the one it was given by more than 4 semitones,
  /// among those that have a steady pitch, and the count of those that have none, as in a creak.
  std::vector<std::string> offPlan;
  int pitchedSyllables = 0;
  int unsteadySyllables = 0;
  /// Those off by more than 9 semitones: at about half or twice the pitch given.
  int octaveOff = 0;
};

SpeechFigures measured(std::string_view sentence, const Samples& samples,
                       const Utterance& utterance);

/// Renders each sentence as the site does, measures it, and gives a line for each and their
/// medians.
std::string figuresOf(const std::vector<std::string>& sentences);

}  // namespace kit
