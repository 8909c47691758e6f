// Finished sounds, and the mixing of samples into them.
#pragma once

#include <functional>

#include "kit/ContentFolder.h"
#include "platform/audio/Sound.h"

namespace kit {

/// Loudness in dBFS RMS: the voice, and effects and music 12 dB beneath it.
inline constexpr double voiceLevel = -20;
inline constexpr double backgroundLevel = -32;

constexpr std::size_t samplesIn(double seconds) {
  // Durations are never negative, and std::lround is not constexpr.
  // NOLINTNEXTLINE(bugprone-incorrect-roundings)
  return static_cast<std::size_t>(seconds * sampleRate + 0.5);
}

/// An encoded sound; cheap to copy.
class Audio {
 public:
  /// Encodes the samples as they are.
  explicit Audio(const Samples& samples);
  /// Renders and encodes only when no earlier build has kept a sound under `key`, which must hold
  /// all that the samples depend on, in the run's folder of sounds.
  Audio(std::string_view key, const std::function<Samples()>& render);
  static Audio fromMp3(Bytes mp3);
  /// Whether the thread's run only plans its sounds (`BuildRun::Options::planOnly`).
  static bool isPlanOnly();

  const Bytes& mp3() const { return *_mp3; }
  double seconds() const { return _duration / 1000.0; }
  /// Its length in whole frames, rounded up.
  int frames() const { return static_cast<int>((_duration * framesPerSecond + 999) / 1000); }

 private:
  Audio() = default;
  void take(Bytes mp3);
  void takeUnencoded(const Samples& samples);

  Ptr<const Bytes> _mp3;
  Millis _duration = 0;
};

/// Adds `part` into `whole` from `seconds` on; `whole` grows as needed.
void mixInto(Samples& whole, const Samples& part, double seconds, double gain = 1);
/// The RMS of each 10 ms.
std::vector<double> loudnessBlocks(const Samples& samples);
/// Scaled so that its sounding parts have this loudness, short of clipping.
Samples levelled(Samples samples, double decibels);
void fade(Samples& samples, double secondsIn, double secondsOut);
/// Cut to `seconds`, with what rings on beyond that laid over the start, so that it loops cleanly.
Samples looped(Samples samples, double seconds);

}  // namespace kit
