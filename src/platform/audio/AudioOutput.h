// The loudspeaker: sums the playing sounds, on a thread of its own so that a slow frame is not
// heard.
#pragma once

#include <mutex>
#include <span>

#include "platform/audio/Sound.h"

namespace platform {

class AudioOutput {
 public:
  /// Feeds the default sound device; silent when there is none.
  static std::unique_ptr<AudioOutput> forDevice();
  virtual ~AudioOutput() = default;

  /// Starts feeding the device. What starts before is heard from then on.
  virtual void open() {}

  /// `key` names the playback for `stop` and `release`.
  void start(const void* key, Ptr<const Samples> samples, std::size_t from, int repeats);
  void stop(const void* key);
  /// Lets the playback run out, no longer under its key.
  void release(const void* key);
  void mixInto(std::span<std::int16_t> block);

 protected:
  void setListening(bool listening);

 private:
  struct Voice {
    const void* key;
    Ptr<const Samples> samples;
    std::size_t from;
    std::size_t position;
    int repeats;
  };

  std::mutex _mutex;
  std::vector<Voice> _voices;
  bool _listening = true;
};

}  // namespace platform
