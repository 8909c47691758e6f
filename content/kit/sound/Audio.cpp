/*
 * Turns samples into MP3 sounds, keeping encoded ones between builds, and shapes sample buffers
 * before they are encoded. A sound is looked up in the run's folder by the hash of its key, and
 * only a miss renders, encodes and stores it. A run that only plans still renders, because the
 * length comes from the samples, but holds no encoded bytes.
 */
#include "kit/sound/Audio.h"

#include <numeric>

#include "kit/BuildRun.h"

namespace kit {

// The samples' own bytes are the key, so equal samples share one kept file. The lambda refers to
// the argument, which outlives the delegated constructor.
Audio::Audio(const Samples& samples)
    : Audio({reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)},
            [&] { return samples; }) {}

Audio::Audio(std::string_view key, const std::function<Samples()>& render) {
  if (isPlanOnly()) {
    takeUnencoded(render());
    return;
  }
  // Without a run, or with no folder set, the path is empty and nothing is read or written.
  const FilePath cacheFolder = BuildRun::exists() ? BuildRun::current().options.soundCache : "";
  const FilePath file = cacheFolder / (md5Hex(key) + ".mp3");
  // An empty file counts as missing and is made anew.
  if (auto kept = cacheFolder.empty() ? std::nullopt : readFile(file); kept && !kept->empty()) {
    take(std::move(*kept));
    return;
  }
  take(encodeMp3(render()));
  if (!cacheFolder.empty() && !writeFile(file, mp3())) {
    throw BuildError("cannot write ", file.native());
  }
}

Audio Audio::fromMp3(Bytes mp3) {
  Audio audio;
  audio.take(std::move(mp3));
  return audio;
}

void Audio::take(Bytes mp3) {
  // The length must be read before the bytes are moved away.
  _duration = soundDuration(mp3);
  _mp3 = std::make_shared<const Bytes>(std::move(mp3));
}

void Audio::takeUnencoded(const Samples& samples) {
  _duration = static_cast<Millis>(samples.size() * 1000 / sampleRate);
  // An empty buffer rather than null, as mp3() dereferences the pointer.
  _mp3 = std::make_shared<const Bytes>();
}

bool Audio::isPlanOnly() {
  return BuildRun::exists() && BuildRun::current().options.planOnly;
}

void mixInto(Samples& whole, const Samples& part, double seconds, double gain) {
  const std::size_t start = samplesIn(seconds);
  whole.resize(std::max(whole.size(), start + part.size()));
  for (std::size_t index = 0; index < part.size(); ++index) {
    whole[start + index] += static_cast<float>(part[index] * gain);
  }
}

std::vector<double> loudnessBlocks(const Samples& samples) {
  constexpr std::size_t block = samplesIn(0.01);
  std::vector<double> blocks;
  for (std::size_t start = 0; start < samples.size(); start += block) {
    const float* first = samples.data() + start;
    const float* last = samples.data() + std::min(samples.size(), start + block);
    // A shorter last block is still divided by the full length, as though silence followed it.
    blocks.push_back(std::sqrt(std::inner_product(first, last, first, 0.0) / block));
  }
  return blocks;
}

Samples levelled(Samples samples, double decibels) {
  std::vector<double> blocks = loudnessBlocks(samples);
  const double loudest = blocks.empty() ? 0 : std::ranges::max(blocks);
  if (loudest == 0) {
    throw BuildError("a sound is silent");
  }
  // Pauses would pull the mean down, so blocks more than about 24 dB beneath the loudest are left
  // out.
  std::erase_if(blocks, [&](double rms) { return rms < loudest / 16; });
  const double rms = std::sqrt(
      std::inner_product(blocks.begin(), blocks.end(), blocks.begin(), 0.0) / blocks.size());
  const auto [lowest, highest] = std::ranges::minmax(samples);
  // The smaller gain wins. For -20 dB the target is 0.1: an RMS of 0.05 asks for 2, but a peak of
  // 0.5 allows only 1.8.
  const double gain = std::min(std::pow(10, decibels / 20) / rms, 0.9 / std::max(-lowest, highest));
  for (float& sample : samples) {
    sample *= static_cast<float>(gain);
  }
  return samples;
}

void fade(Samples& samples, double secondsIn, double secondsOut) {
  for (std::size_t index = 0; index < samples.size(); ++index) {
    // The added 1 keeps the ramps above zero at the outermost samples, and makes a fade of 0
    // seconds leave every sample as it is.
    const double in = (index + 1.0) / (secondsIn * sampleRate + 1);
    const double out = (samples.size() - index) / (secondsOut * sampleRate + 1);
    samples[index] *= static_cast<float>(std::min({1.0, in, out}));
  }
}

Samples looped(Samples samples, double seconds) {
  const std::size_t length = samplesIn(seconds);
  for (std::size_t index = length; index < samples.size(); ++index) {
    // The remainder wraps a tail longer than the loop round several times. Samples shorter than
    // the loop skip this and are filled up with silence below.
    samples[index % length] += samples[index];
  }
  samples.resize(length);
  return samples;
}

}  // namespace kit
