#include "kit/sound/Voice.h"

#include <sonic.h>

#include <map>
#include <mutex>
#include <numeric>

#include "kit/sound/Pitch.h"
#include "kit/sound/Readings.h"

namespace kit {
namespace {

/// Part of every cache key: raise it with any change to how the voice sounds.
constexpr int voiceVersion = 2;

const FilePath recordings = "/usr/share/gcin-voice/ogg";

// The shape of speech, in seconds and factors of a syllable's length within a phrase.
constexpr double syllableLength = 0.285;
constexpr double phraseEndStretch = 1.45;
constexpr double neutralShare = 0.56;
constexpr double neutralEndShare = 0.8;
constexpr double stressStretch = 1.12;
/// How far a syllable's own length may show through: a long one gets a little more time.
constexpr double typicalRecording = 0.42;
constexpr double ownLengthWeight = 0.35;
/// Inside a word the syllables cross-fade; between words within a phrase the voice barely stops.
constexpr double wordOverlap = 0.025;
constexpr double wordGap = 0.012;
/// In decibels against the voice's level.
constexpr double neutralSoftening = -5;
constexpr double stressLoudening = 1.5;

/// The recording, its DC offset removed and cut to where it sounds.
std::optional<Samples> recorded(const std::string& sound, int tone) {
  // The recordings' folders have no digit for the first tone, and "1" for the neutral one.
  const std::string suffix = tone == 1 ? "" : std::to_string(std::max(tone, 1));
  const auto file = readFile(recordings / (zhuyinOf(sound) + suffix) / "3.ogg");
  if (!file) {
    return {};
  }
  Samples samples = decodeSound(*file);
  const auto offset =
      static_cast<float>(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size());
  for (float& sample : samples) {
    sample -= offset;
  }
  const auto blocks = loudnessBlocks(samples);
  const auto within = [loudest = std::ranges::max(blocks)](double decibels) {
    return [limit = loudest * std::pow(10, -decibels / 20)](double rms) { return rms >= limit; };
  };
  const std::size_t first = std::ranges::find_if(blocks, within(40)) - blocks.begin();
  const std::size_t last = blocks.rend() - std::find_if(blocks.rbegin(), blocks.rend(), within(25));
  return Samples(samples.begin() + first * samplesIn(0.01),
                 samples.begin() + std::min(samples.size(), last * samplesIn(0.01)));
}

/// A syllable in its tone, and the pitch that its middle half is meant to have.
struct Voiced {
  Periods periods;
  double hertz = 0;
};

double median(std::vector<double> values) {
  if (values.empty()) {
    return 0;
  }
  std::ranges::nth_element(values, values.begin() + values.size() / 2);
  return values[values.size() / 2];
}

/// The median pitch of the voiced periods in the middle half of the recording.
double middlePitch(const Periods& periods) {
  std::vector<double> pitches;
  const auto size = static_cast<int>(periods.samples.size());
  for (const Periods::Pulse& pulse : periods.pulses) {
    if (pulse.isVoiced && pulse.at >= size / 4 && pulse.at < size * 3 / 4) {
      pitches.push_back(static_cast<double>(sampleRate) / pulse.period);
    }
  }
  return median(pitches);
}

/// The recording in its tone, or another tone of the syllable re-pitched; kept for the build.
const Voiced& voiced(const std::string& sound, int tone) {
  static std::mutex mutex;
  static std::map<std::pair<std::string, int>, Voiced> made;
  {
    const std::scoped_lock lock(mutex);
    if (const auto found = made.find({sound, tone}); found != made.end()) {
      return found->second;
    }
  }
  static const std::vector<double> contours[] = {{125, 115, 105},
                                                 {150, 150, 148},
                                                 {122, 113, 113, 126, 148},
                                                 {112, 98, 92, 96},
                                                 {168, 150, 122, 100}};
  std::optional<Samples> samples = recorded(sound, tone);
  std::optional<double> hertz;
  // The third tone creaks where it is lowest, so it is the last to be re-pitched; a period that
  // has no pitch keeps its own.
  for (const int other : {1, 4, 2, 3, 0}) {
    if (samples) {
      break;
    }
    if (const auto source = other == tone ? std::nullopt : recorded(sound, other)) {
      samples = repitched(other == 3 ? withoutCreak(*source) : *source, contours[tone]);
      const std::vector<double>& contour = contours[tone];
      hertz = median(std::vector<double>(contour.begin() + 1, contour.end() - 1));
    }
  }
  if (!samples) {
    throw BuildError("the voice lacks the syllable \"", sound, tone, '"');
  }
  Voiced result{periodsOf(std::move(*samples))};
  result.hertz = hertz.value_or(middlePitch(result.periods));
  const std::scoped_lock lock(mutex);
  return made.try_emplace({sound, tone}, std::move(result)).first->second;
}

const Periods& inTone(const std::string& sound, int tone) {
  return voiced(sound, tone).periods;
}

/// At another speed, `seconds` long; the pitch stays.
Samples timed(Samples samples, double seconds) {
  const std::size_t length = samplesIn(seconds);
  const double speed = static_cast<double>(samples.size()) / static_cast<double>(length);
  samples.resize(samples.size() + samplesIn(0.06));  // The library swallows the end of its input.
  sonicStream stream = sonicCreateStream(sampleRate, 1);
  sonicSetSpeed(stream, static_cast<float>(speed));
  sonicWriteFloatToStream(stream, samples.data(), static_cast<int>(samples.size()));
  sonicFlushStream(stream);
  Samples result(length);
  const int made = sonicReadFloatFromStream(stream, result.data(), static_cast<int>(length));
  sonicDestroyStream(stream);
  // What the library kept back is the padding's silence; the rest is the syllable's ring.
  result.resize(std::max<std::size_t>(made, 0));
  result.resize(length);
  return result;
}

Samples shaped(const Placed& placed) {
  const Periods& source = inTone(placed.syllable.sound, placed.syllable.tone);
  Samples samples = placed.pitch == 1
                        ? source.samples
                        : repitched(source, [&](double, double own) { return own * placed.pitch; });
  samples = levelled(timed(std::move(samples), placed.length), placed.level);
  fade(samples, 0.004, 0.025);
  return samples;
}

/// How much higher a syllable is spoken, by its place in the sentence: the range drifts down
/// through a statement, and a question rises on its last words.
double pitchAt(const Syllable& syllable, std::size_t index, std::size_t count) {
  const double along = count > 1 ? static_cast<double>(index) / static_cast<double>(count - 1) : 0;
  const std::size_t fromEnd = count - 1 - index;
  double pitch = syllable.asks ? 1.03 - 0.05 * along : 1.07 - 0.17 * along;
  if (syllable.asks && fromEnd < 2) {
    pitch *= fromEnd == 0 ? 1.16 : 1.07;
  }
  return syllable.isStressed ? pitch * 1.04 : pitch;
}

struct Entry {
  std::string path;
  std::string line;
};
std::mutex readingsMutex;
std::map<std::string, Entry> readings;

void noteReading(std::string_view sentence, std::string_view path, const Utterance& utterance,
                 const std::vector<Syllable>& syllables) {
  std::string lengths;
  std::string starts;
  for (const Placed& placed : utterance.syllables) {
    lengths += concat(lengths.empty() ? "" : " ", std::lround(placed.length * 1000));
    starts += concat(starts.empty() ? "" : " ", std::lround(placed.start * 1000));
  }
  const std::string pinyin = pinyinOf(syllables);
  const std::string line = concat(path, '\t', sentence, '\t', shown(writtenOut(sentence)), '\t',
                                  pinyin, '\t', lengths, '\t', starts, '\n');
  noteReviewed(sentence, pinyin);
  const std::scoped_lock lock(readingsMutex);
  Entry& entry = readings[std::string(sentence)];
  if (entry.path.empty() || path < entry.path) {
    entry = {std::string(path), line};
  }
}

}  // namespace

bool beginsVoiced(std::string_view sound) {
  return !sound.empty() && contains("aeiouvywmnlr", sound.substr(0, 1));
}

double plannedPitch(const Placed& placed) {
  return voiced(placed.syllable.sound, placed.syllable.tone).hertz * placed.pitch;
}

Utterance planned(const std::vector<Syllable>& syllables) {
  Utterance utterance;
  std::size_t sentenceStart = 0;
  for (std::size_t index = 0; index < syllables.size(); ++index) {
    const Syllable& syllable = syllables[index];
    const bool endsPhrase = syllable.pause > 0 || index + 1 == syllables.size();
    const bool precedesNeutralEnd =
        !endsPhrase && syllables[index + 1].tone == 0 &&
        (syllables[index + 1].pause > 0 || index + 2 == syllables.size());
    const double own =
        static_cast<double>(inTone(syllable.sound, syllable.tone).samples.size()) / sampleRate;
    double length =
        syllableLength * std::clamp(std::pow(own / typicalRecording, ownLengthWeight), 0.88, 1.12);
    if (syllable.tone == 0) {
      length *= endsPhrase ? neutralEndShare : neutralShare;
    } else if (endsPhrase || precedesNeutralEnd) {
      length *= endsPhrase ? phraseEndStretch : 1.2;
    }
    length *= syllable.isStressed ? stressStretch : 1;
    const double level = voiceLevel + (syllable.tone == 0    ? neutralSoftening
                                       : syllable.isStressed ? stressLoudening
                                                             : 0);
    double start = 0;
    if (index > 0) {
      const Placed& before = utterance.syllables.back();
      start = before.start + before.length +
              (before.syllable.pause > 0 ? before.syllable.pause
               : syllable.startsWord     ? wordGap
                                         : -wordOverlap);
    }
    utterance.syllables.push_back({syllable, start, length, 1, level});
    if (endsPhrase && (syllable.pause >= 0.5 || index + 1 == syllables.size())) {
      for (std::size_t at = sentenceStart; at <= index; ++at) {
        Placed& placed = utterance.syllables[at];
        placed.pitch = pitchAt(placed.syllable, at - sentenceStart, index + 1 - sentenceStart);
      }
      sentenceStart = index + 1;
    }
  }
  const Placed& last = utterance.syllables.back();
  utterance.seconds = last.start + last.length;
  return utterance;
}

Samples rendered(const Utterance& utterance) {
  Samples samples(samplesIn(utterance.seconds));
  if (Audio::isPlanOnly()) {
    return samples;
  }
  for (const Placed& placed : utterance.syllables) {
    mixInto(samples, shaped(placed), placed.start);
  }
  samples.resize(samplesIn(utterance.seconds));
  return levelled(std::move(samples), voiceLevel);
}

Audio spoken(std::string_view sentence, std::string_view path) {
  const std::vector<Syllable> syllables = syllablesOf(sentence);
  const Utterance utterance = planned(syllables);
  noteReading(sentence, path, utterance, syllables);
  std::string key = concat("voice", voiceVersion);
  for (const Placed& placed : utterance.syllables) {
    key += concat(' ', placed.syllable.sound, placed.syllable.tone, ':', placed.start, ':',
                  placed.length, ':', placed.pitch, ':', placed.level);
  }
  return {key, [&] { return rendered(utterance); }};
}

Samples speak(std::string_view sentence, std::string_view path) {
  const std::vector<Syllable> syllables = syllablesOf(sentence);
  const Utterance utterance = planned(syllables);
  noteReading(sentence, path, utterance, syllables);
  return rendered(utterance);
}

std::vector<Syllable> chanted(std::string_view line, std::string_view path, double seconds) {
  const std::vector<Syllable> syllables = syllablesOf(line);
  Utterance utterance;
  for (const Syllable& syllable : syllables) {
    utterance.syllables.push_back({syllable, utterance.seconds, seconds, 1, voiceLevel});
    utterance.seconds += seconds;
  }
  noteReading(line, path, utterance, syllables);
  return syllables;
}

Samples speak(const Syllable& syllable, double seconds) {
  if (Audio::isPlanOnly()) {
    return Samples(samplesIn(seconds));
  }
  return shaped({syllable, 0, seconds, 1, voiceLevel});
}

std::vector<std::string> sentencesSpoken() {
  const std::scoped_lock lock(readingsMutex);
  std::vector<std::string> sentences;
  for (const auto& [sentence, entry] : readings) {
    sentences.push_back(sentence);
  }
  return sentences;
}

std::string readingsSpoken() {
  const std::scoped_lock lock(readingsMutex);
  std::vector<const Entry*> entries;
  for (const auto& [sentence, entry] : readings) {
    entries.push_back(&entry);
  }
  std::ranges::sort(entries, {},
                    [](const Entry* entry) { return std::tie(entry->path, entry->line); });
  std::string list;
  for (const Entry* entry : entries) {
    list += entry->line;
  }
  return list;
}

}  // namespace kit
