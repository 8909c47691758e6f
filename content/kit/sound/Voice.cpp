#include "kit/sound/Voice.h"

#include <sonic.h>

#include <map>
#include <mutex>
#include <numeric>

#include "kit/sound/Pitch.h"

namespace kit {
namespace {

/// Part of every cache key: raise it with any change to how the voice sounds.
constexpr int voiceVersion = 1;

const FilePath recordings = "/usr/share/gcin-voice/ogg";
constexpr double fastest = 1.7;
constexpr double overlap = 0.01;

/// The recordings' folders have no digit for the first tone, and "1" for the neutral one.
std::optional<Samples> recorded(const std::string& sound, int tone) {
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

/// The recording, or another tone of the syllable re-pitched.
Samples inTone(const Syllable& syllable) {
  static const std::vector<double> contours[] = {{125, 115, 105},
                                                 {150, 150, 148},
                                                 {122, 113, 113, 126, 148},
                                                 {112, 98, 92, 96},
                                                 {168, 150, 122, 100}};
  if (auto exact = recorded(syllable.sound, syllable.tone)) {
    return *exact;
  }
  for (const int tone : {1, 4, 2}) {
    if (const auto other = recorded(syllable.sound, tone)) {
      return repitched(*other, contours[syllable.tone]);
    }
  }
  // The third tone is too creaky to re-pitch, so these stay as they are.
  for (const int tone : {3, 0}) {
    if (auto other = recorded(syllable.sound, tone)) {
      return *other;
    }
  }
  throw BuildError("the voice lacks the syllable \"", syllable.sound, syllable.tone, '"');
}

Samples hurried(Samples samples, double seconds) {
  const double speed = std::min(fastest, static_cast<double>(samples.size()) / samplesIn(seconds));
  if (speed <= 1) {
    return samples;
  }
  const auto length = static_cast<std::size_t>(samples.size() / speed);
  samples.resize(samples.size() + samplesIn(0.06));  // The library swallows the end of its input.
  sonicStream stream = sonicCreateStream(sampleRate, 1);
  sonicSetSpeed(stream, static_cast<float>(speed));
  sonicWriteFloatToStream(stream, samples.data(), static_cast<int>(samples.size()));
  sonicFlushStream(stream);
  Samples result(length);
  sonicReadFloatFromStream(stream, result.data(), static_cast<int>(length));
  sonicDestroyStream(stream);
  return result;
}

enum class Place { WithinPhrase, BeforePause };

Samples shaped(const Syllable& syllable, Place place) {
  static std::mutex mutex;
  static std::map<std::string, Samples> made;
  const std::string key = concat(syllable.sound, syllable.tone, static_cast<int>(place));
  {
    const std::scoped_lock lock(mutex);
    if (made.contains(key)) {
      return made[key];
    }
  }
  const bool isNeutral = syllable.tone == 0;
  const double seconds = isNeutral ? 0.18 : place == Place::BeforePause ? 0.4 : 0.32;
  Samples samples =
      levelled(hurried(inTone(syllable), seconds), isNeutral ? voiceLevel - 4 : voiceLevel);
  fade(samples, 0.004, 0.025);
  if (!isNeutral && place == Place::WithinPhrase) {
    samples.resize(std::max(samples.size(), samplesIn(0.28)));
  }
  const std::scoped_lock lock(mutex);
  return made[key] = samples;
}

Samples join(const std::vector<Syllable>& syllables) {
  Samples samples;
  double at = 0;
  for (const Syllable& syllable : syllables) {
    const bool endsPhrase = syllable.pause > 0 || &syllable == &syllables.back();
    mixInto(samples, shaped(syllable, endsPhrase ? Place::BeforePause : Place::WithinPhrase), at);
    at = static_cast<double>(samples.size()) / sampleRate +
         (syllable.pause > 0 ? syllable.pause : -overlap);
  }
  return samples;
}

}  // namespace

Audio spoken(std::string_view sentence) {
  const std::vector<Syllable> syllables = syllablesOf(sentence);
  std::string key = concat("voice", voiceVersion);
  for (const auto& [sound, tone, pause] : syllables) {
    key += concat(' ', sound, tone, ':', pause);
  }
  return {key, [&] { return join(syllables); }};
}

Samples speak(std::string_view sentence) {
  return join(syllablesOf(sentence));
}

Samples speak(const Syllable& syllable) {
  return shaped(syllable, Place::WithinPhrase);
}

}  // namespace kit
