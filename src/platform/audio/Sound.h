// A sound file in memory.
#pragma once

#include <vector>

#include "platform/base/Bytes.h"
#include "platform/base/Events.h"
#include "platform/base/Loop.h"

namespace platform {

inline constexpr int sampleRate = 44100;
/// One channel at `sampleRate`, from -1 to 1.
using Samples = std::vector<float>;

/// Throws ContentError when the bytes are no sound file or one that is too long.
Samples decodeSound(std::string_view bytes);
Millis soundDuration(std::string_view bytes);
/// An MP3 file that decodes to exactly as many samples, so that it loops without a gap.
Bytes encodeMp3(const Samples& samples);

class Sound : public EventSource {
 public:
  static constexpr EventType<> loaded{"soundLoaded"}, failed{"soundFailed"};
  enum class State { Loading, Ready, Failed };

  /// A sound whose bytes are still on their way. It can be played; it starts when they arrive.
  explicit Sound(std::string address) : _address(std::move(address)) {}
  /// Throws ContentError when the bytes are no sound.
  static Ptr<Sound> decode(std::string address, Bytes bytes);

  /// Ends the wait, with nothing when the transfer failed, and sends `loaded` or `failed`.
  void finishLoading(std::optional<Bytes> bytes);

  const std::string& address() const { return _address; }
  State state() const { return _state; }
  Millis duration() const { return _duration; }
  /// Decoded when first asked for, and kept while anybody holds the result.
  Ptr<const Samples> samples() const;

 private:
  std::string _address;
  State _state = State::Loading;
  Bytes _bytes;
  Millis _duration = 0;
  mutable std::weak_ptr<const Samples> _samples;
};

}  // namespace platform
