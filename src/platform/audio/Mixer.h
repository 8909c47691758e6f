// The one mixer. A playback lasts its length on the loop's clock and reports its end there, whether
// or not a loudspeaker is listening.
#pragma once

#include <climits>

#include "platform/audio/Sound.h"

namespace platform {

class AudioOutput;

inline constexpr int forever = INT_MAX;

struct Playback {
  Millis start = 0;
  /// Further passes after the first, each from `start`.
  int repeats = 0;
};

/// One playback. Dropping the pointer does not stop it.
class Channel : public EventSource {
 public:
  /// The natural end, after the last repeat.
  static constexpr EventType<> finished{"soundFinished"};
  /// Cut off by the global stop; sent after the event that caused it.
  static constexpr EventType<> interrupted{"soundInterrupted"};

  /// Ends the playback without any report.
  void stop();
  bool isPlaying() const { return _playing; }
  /// Milliseconds into the sound.
  Millis position() const;

 private:
  friend class Mixer;
  Ptr<Sound> _sound;
  Playback _playback;
  std::optional<Millis> _startedAt;
  Millis _stoppedAt = 0;
  bool _playing = true;
  Scope _running;
};

class Mixer : public Owner, public Current<Mixer> {
 public:
  explicit Mixer(std::unique_ptr<AudioOutput> output);
  ~Mixer() override;

  /// A missing or failed sound is silent and reports its end at once, after this event.
  Ptr<Channel> play(const Ptr<Sound>& sound, Playback playback = {});
  void stopAll();
  int playingCount() const { return static_cast<int>(_channels.size()); }
  /// Opens the sound device. The window does once it has shown its first frame, as opening it
  /// takes a few milliseconds that the first frame need not wait for.
  void openOutput();

  /// Hears the address of each sound that starts.
  std::function<void(const std::string&)> onStart;

 private:
  friend class Channel;
  void begin(Channel& channel);
  void remove(Channel& channel);

  std::unique_ptr<AudioOutput> _output;
  std::vector<Ptr<Channel>> _channels;
};

inline Ptr<Channel> playSound(const Ptr<Sound>& sound, Playback playback = {}) {
  return Mixer::current().play(sound, playback);
}

}  // namespace platform
