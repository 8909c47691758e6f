#include "kit/sound/Voice.h"

#include <sonic.h>

#include <map>
#include <mutex>
#include <numbers>
#include <utility>

#include "kit/BuildRun.h"
#include "kit/sound/Pitch.h"
#include "kit/sound/Readings.h"

namespace kit {
namespace {

/// Part of every cache key: raise it with any change to how the voice sounds.
constexpr int voiceVersion = 3;

const FilePath recordings = "/usr/share/gcin-voice/ogg";

// The shape of speech, in seconds and factors of a syllable's length within a phrase.
constexpr double syllableLength = 0.302;
constexpr double phraseEndStretch = 1.45;
constexpr double neutralShare = 0.56;
constexpr double neutralEndShare = 0.8;
constexpr double stressStretch = 1.12;
/// How far a syllable's own length may show through: a long one gets a little more time.
constexpr double typicalRecording = 0.42;
constexpr double ownLengthWeight = 0.35;
/// Inside a word the syllables cross-fade; between words within a phrase the voice barely stops
/// before a stop, an affricate or a fricative, whose closure or noise is its own. Into a syllable
/// that begins voiced the voice runs on, inside a word or not, the two overlapping this long.
constexpr double wordOverlap = 0.025;
constexpr double wordGap = 0.012;
constexpr double voicedOverlap = 0.05;
/// How much of a syllable, from either end, bends its pitch to meet its neighbour's.
constexpr double bendReach = 0.35;
/// A recording ends where it falls this far beneath its loudest: what follows is the decay of a
/// syllable said alone.
constexpr double isolatedDecay = 18;
/// Of a syllable that runs on, at least this share is kept where its end creaks.
constexpr double runOnKept = 0.4;
/// The longest that a consonant before the voicing is held.
constexpr double longestOnset = 0.1;
/// Where a recording's pitch at either end is taken, in seconds from its voiced start or its end.
constexpr double endPitchReach = 0.04;
/// In decibels against the voice's level.
constexpr double neutralSoftening = -5;
constexpr double stressLoudening = 1.5;

/// Without the recordings' mains hum and offset: two Butterworth sections at 80 Hz, which leave the
/// lowest pitch of the voice nearly whole. The hum would otherwise pass for the voice's own pitch
/// where a soft vowel is low in harmonics.
Samples highPassed(Samples samples) {
  constexpr double corner = 80;
  const double omega = 2 * std::numbers::pi * corner / sampleRate;
  const double alpha = std::sin(omega) / std::sqrt(2.0);
  const double norm = 1 + alpha;
  const double b0 = (1 + std::cos(omega)) / 2 / norm;
  const double a1 = -2 * std::cos(omega) / norm;
  const double a2 = (1 - alpha) / norm;
  for (int section = 0; section < 2; ++section) {
    double x1 = 0;
    double x2 = 0;
    double y1 = 0;
    double y2 = 0;
    for (float& sample : samples) {
      const double x0 = sample;
      const double y0 = b0 * x0 - 2 * b0 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
      x2 = std::exchange(x1, x0);
      y2 = std::exchange(y1, y0);
      sample = static_cast<float>(y0);
    }
  }
  return samples;
}

/// The recording, its hum removed and cut to where it sounds.
std::optional<Samples> recorded(const std::string& sound, int tone) {
  // The recordings' folders have no digit for the first tone, and "1" for the neutral one.
  const std::string suffix = tone == 1 ? "" : std::to_string(std::max(tone, 1));
  const auto file = readFile(recordings / (zhuyinOf(sound) + suffix) / "3.ogg");
  if (!file) {
    return {};
  }
  Samples samples = highPassed(decodeSound(*file));
  const auto blocks = loudnessBlocks(samples);
  const auto within = [loudest = std::ranges::max(blocks)](double decibels) {
    return [limit = loudest * std::pow(10, -decibels / 20)](double rms) { return rms >= limit; };
  };
  const std::size_t first = std::ranges::find_if(blocks, within(40)) - blocks.begin();
  const std::size_t last =
      blocks.rend() - std::find_if(blocks.rbegin(), blocks.rend(), within(isolatedDecay));
  return Samples(samples.begin() + first * samplesIn(0.01),
                 samples.begin() + std::min(samples.size(), last * samplesIn(0.01)));
}

/// A syllable in its tone, and its own pitch where its voicing starts and where it ends; 0 where
/// it has none.
struct Voiced {
  Periods periods;
  double startHertz = 0;
  double endHertz = 0;
};

double median(std::vector<double> values) {
  if (values.empty()) {
    return 0;
  }
  std::ranges::nth_element(values, values.begin() + values.size() / 2);
  return values[values.size() / 2];
}

/// Cut where its voicing starts: a syllable that begins voiced may begin in a creak, whose pitch
/// is no part of the tone and which would sound in the middle of a word.
Samples withoutOnsetCreak(Samples samples) {
  const Periods periods = periodsOf(samples);
  const auto first = std::ranges::find_if(periods.pulses, &Periods::Pulse::isVoiced);
  if (first != periods.pulses.end()) {
    const long cut = std::max(0, first->at - first->period / 2);
    if (cut < std::ssize(samples) * 2 / 5) {
      samples.erase(samples.begin(), samples.begin() + cut);
    }
  }
  return samples;
}

/// Cut to begin at most `longestOnset` before its voicing: said alone, a consonant such as the f
/// of 放 is drawn out, and soft, so that in a word it would sound like a gap.
Samples withShortOnset(Samples samples) {
  const Periods periods = periodsOf(samples);
  const auto first = std::ranges::find_if(periods.pulses, &Periods::Pulse::isVoiced);
  const auto longest = static_cast<long>(samplesIn(longestOnset));
  if (first != periods.pulses.end() && first->at > longest) {
    samples.erase(samples.begin(), samples.begin() + (first->at - longest));
  }
  return samples;
}

/// The median pitch of the voiced periods from `from` to `to`, in samples.
double pulsePitch(const Periods& periods, long from, long to) {
  std::vector<double> pitches;
  for (const Periods::Pulse& pulse : periods.pulses) {
    if (pulse.isVoiced && pulse.at >= from && pulse.at < to) {
      pitches.push_back(static_cast<double>(sampleRate) / pulse.period);
    }
  }
  return median(pitches);
}

/// The recording in its tone, or another tone of the syllable re-pitched.
Samples inTone(const std::string& sound, int tone) {
  static const std::vector<double> contours[] = {{125, 115, 105},
                                                 {150, 150, 148},
                                                 {122, 113, 113, 126, 148},
                                                 {112, 98, 92, 96},
                                                 {168, 150, 122, 100}};
  std::optional<Samples> samples = recorded(sound, tone);
  // The third tone creaks where it is lowest, so it is the last to be re-pitched; a period that
  // has no pitch keeps its own.
  for (const int other : {1, 4, 2, 3, 0}) {
    if (samples) {
      break;
    }
    if (const auto source = other == tone ? std::nullopt : recorded(sound, other)) {
      samples = repitched(other == 3 ? withoutCreak(*source) : *source, contours[tone]);
    }
  }
  if (!samples) {
    throw BuildError("the voice lacks the syllable \"", sound, tone, '"');
  }
  return std::move(*samples);
}

/// A syllable with 儿 run into it, such as "nar": "na" whose vowel glides, in its last third,
/// into the vowel of "er" at the pitch where it ends.
bool isRColoured(std::string_view sound) {
  return sound.size() > 2 && sound.ends_with('r') && sound != "er";
}

Samples rColoured(const std::string& base, int tone) {
  constexpr double kept = 0.65;
  constexpr double erFrom = 0.4;
  Samples head = withoutCreak(inTone(base, tone));
  const Periods headPeriods = periodsOf(head);
  const auto reach = static_cast<long>(samplesIn(endPitchReach));
  const double pitch = pulsePitch(headPeriods, std::ssize(head) - reach, std::ssize(head));
  const Periods er = periodsOf(levelled(withoutCreak(inTone("er", 2)), voiceLevel));
  Samples tail = repitched(er, [&](double, double own) { return pitch > 0 ? pitch : own; });
  tail.erase(tail.begin(), tail.begin() + static_cast<long>(tail.size() * erFrom));
  head = levelled(std::move(head), voiceLevel);
  const auto join = static_cast<std::size_t>(static_cast<double>(head.size()) * kept);
  const std::size_t overlap = head.size() - join;
  for (std::size_t index = 0; index < overlap && index < tail.size(); ++index) {
    const double share = static_cast<double>(index) / static_cast<double>(overlap);
    head[join + index] = static_cast<float>(head[join + index] * (1 - share) + tail[index] * share);
  }
  head.insert(head.end(), tail.begin() + static_cast<long>(std::min(overlap, tail.size())),
              tail.end());
  return head;
}

/// A syllable in its tone as it is laid down, at the end of a phrase or running on; kept for the
/// build.
struct SyllablesVoiced {
  std::mutex mutex;
  std::map<std::tuple<std::string, int, Ending>, std::shared_ptr<const Voiced>> made;
};

std::shared_ptr<const Voiced> voiced(const std::string& sound, int tone, Ending ending) {
  SyllablesVoiced* const kept = recordOfRun<SyllablesVoiced>();
  if (kept) {
    const std::scoped_lock lock(kept->mutex);
    if (const auto found = kept->made.find({sound, tone, ending}); found != kept->made.end()) {
      return found->second;
    }
  }
  std::optional<Samples> samples =
      isRColoured(sound) ? rColoured(sound.substr(0, sound.size() - 1), tone) : inTone(sound, tone);
  if (ending == Ending::RunsOn) {
    samples = withoutCreak(std::move(*samples), runOnKept);
  }
  Voiced result{periodsOf(beginsVoiced(sound) ? withoutOnsetCreak(std::move(*samples))
                                              : withShortOnset(std::move(*samples)))};
  const Periods& periods = result.periods;
  const auto firstVoiced = std::ranges::find_if(periods.pulses, &Periods::Pulse::isVoiced);
  if (firstVoiced != periods.pulses.end()) {
    const auto reach = static_cast<long>(samplesIn(endPitchReach));
    const auto end = std::ssize(periods.samples);
    result.startHertz = pulsePitch(periods, firstVoiced->at, firstVoiced->at + reach);
    result.endHertz = pulsePitch(periods, end - reach, end);
  }
  auto made = std::make_shared<const Voiced>(std::move(result));
  if (!kept) {
    return made;
  }
  const std::scoped_lock lock(kept->mutex);
  return kept->made.try_emplace({sound, tone, ending}, std::move(made)).first->second;
}

std::shared_ptr<const Voiced> voiced(const Placed& placed) {
  return voiced(placed.syllable.sound, placed.syllable.tone, placed.ending);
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

/// The pitch `along` a syllable whose own there is `own`: at either end that meets a neighbour it
/// is held at the meeting pitch through the first half of `bendReach`, and comes back smoothly to
/// its own by the end of it.
double bentAt(const Placed& placed, double along, double own) {
  const auto share = [](double from) {
    const double past = std::clamp(from / bendReach * 2 - 1, 0.0, 1.0);
    return 0.5 + 0.5 * std::cos(std::numbers::pi * past);
  };
  double pitch = std::log(own * placed.pitch);
  for (const auto& [meet, from] :
       {std::pair{placed.startMeet, along}, {placed.endMeet, 1 - along}}) {
    if (meet > 0 && from < bendReach) {
      pitch = std::lerp(pitch, std::log(meet), share(from));
    }
  }
  return std::exp(pitch);
}

Samples shaped(const Placed& placed) {
  const std::shared_ptr<const Voiced> syllable = voiced(placed);
  const Periods& source = syllable->periods;
  const bool isOwn = placed.pitch == 1 && placed.startMeet == 0 && placed.endMeet == 0;
  Samples samples = isOwn ? source.samples : repitched(source, [&](double along, double own) {
    return bentAt(placed, along, own);
  });
  samples = levelled(timed(std::move(samples), placed.length), placed.level);
  fade(samples, placed.fadeIn, placed.fadeOut);
  return samples;
}

/// Whether the syllable runs on from the one before it, its voicing unbroken.
bool runsOn(const std::vector<Placed>& placed, std::size_t index) {
  return index > 0 && placed[index - 1].syllable.pause == 0 &&
         beginsVoiced(placed[index].syllable.sound);
}

/// Bends the pitch of each two syllables that run on to meet halfway, and cross-fades them.
void joinVoiced(std::vector<Placed>& placed) {
  for (std::size_t index = 1; index < placed.size(); ++index) {
    if (!runsOn(placed, index)) {
      continue;
    }
    Placed& before = placed[index - 1];
    Placed& after = placed[index];
    before.fadeOut = voicedOverlap;
    after.fadeIn = voicedOverlap;
    const double from = voiced(before)->endHertz * before.pitch;
    const double to = voiced(after)->startHertz * after.pitch;
    if (from > 0 && to > 0) {
      before.endMeet = after.startMeet = std::sqrt(from * to);
    }
  }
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
/// By sentence, how it is read, as the first of its paths to speak it reads it.
struct SentencesRead {
  std::mutex mutex;
  std::map<std::string, Entry> entries;
};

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
  SentencesRead* const read = recordOfRun<SentencesRead>();
  if (!read) {
    return;
  }
  const std::scoped_lock lock(read->mutex);
  Entry& entry = read->entries[std::string(sentence)];
  if (entry.path.empty() || path < entry.path) {
    entry = {std::string(path), line};
  }
}

}  // namespace

bool beginsVoiced(std::string_view sound) {
  return !sound.empty() && contains("aeiouvywmnlr", sound.substr(0, 1));
}

double plannedPitch(const Placed& placed) {
  const std::shared_ptr<const Voiced> syllable = voiced(placed);
  const Periods& periods = syllable->periods;
  const auto size = std::ssize(periods.samples);
  const auto first = std::ranges::find_if(periods.pulses, &Periods::Pulse::isVoiced);
  std::vector<double> pitches;
  for (auto pulse = first; pulse != periods.pulses.end(); ++pulse) {
    if (pulse->at >= size / 4 && pulse->at < size * 3 / 4) {
      const double along =
          static_cast<double>(pulse->at - first->at) / static_cast<double>(size - first->at);
      pitches.push_back(bentAt(placed, along, static_cast<double>(sampleRate) / pulse->period));
    }
  }
  return median(pitches);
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
        static_cast<double>(
            voiced(syllable.sound, syllable.tone, Ending::Alone)->periods.samples.size()) /
        sampleRate;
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
              (before.syllable.pause > 0      ? before.syllable.pause
               : beginsVoiced(syllable.sound) ? -voicedOverlap
               : syllable.startsWord          ? wordGap
                                              : -wordOverlap);
    }
    utterance.syllables.push_back({.syllable = syllable,
                                   .ending = endsPhrase ? Ending::Alone : Ending::RunsOn,
                                   .start = start,
                                   .length = length,
                                   .level = level});
    if (endsPhrase && (syllable.pause >= 0.5 || index + 1 == syllables.size())) {
      for (std::size_t at = sentenceStart; at <= index; ++at) {
        Placed& placed = utterance.syllables[at];
        placed.pitch = pitchAt(placed.syllable, at - sentenceStart, index + 1 - sentenceStart);
      }
      sentenceStart = index + 1;
    }
  }
  joinVoiced(utterance.syllables);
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
    key += concat(' ', placed.syllable.sound, placed.syllable.tone,
                  placed.ending == Ending::Alone ? "" : "~", ':', placed.start, ':', placed.length,
                  ':', placed.pitch, ':', placed.level, ':', placed.startMeet, ':', placed.endMeet,
                  ':', placed.fadeIn, ':', placed.fadeOut);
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
    utterance.syllables.push_back(
        {.syllable = syllable, .start = utterance.seconds, .length = seconds, .level = voiceLevel});
    utterance.seconds += seconds;
  }
  noteReading(line, path, utterance, syllables);
  return syllables;
}

Samples speak(const Syllable& syllable, double seconds) {
  if (Audio::isPlanOnly()) {
    return Samples(samplesIn(seconds));
  }
  return shaped({.syllable = syllable, .length = seconds, .level = voiceLevel});
}

std::vector<std::string> sentencesSpoken() {
  SentencesRead& read = BuildRun::current().record<SentencesRead>();
  const std::scoped_lock lock(read.mutex);
  std::vector<std::string> sentences;
  for (const auto& [sentence, entry] : read.entries) {
    sentences.push_back(sentence);
  }
  return sentences;
}

std::string readingsSpoken() {
  SentencesRead& read = BuildRun::current().record<SentencesRead>();
  const std::scoped_lock lock(read.mutex);
  std::vector<const Entry*> entries;
  for (const auto& [sentence, entry] : read.entries) {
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
