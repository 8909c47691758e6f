// One sound with an optional completion callback; a plain value that can be copied.
#pragma once

#include "facts/Namespaces.h"
#include "platform/audio/Mixer.h"

namespace app::com::utils::utils_math {

/// What the global stop of all sounds means to a callback.
enum class Interruption { EndsSilently, CountsAsFinished };

/// A missing sound is silent and still reports its end.
class SoundUnit {
 public:
  SoundUnit() = default;
  explicit SoundUnit(Ptr<Sound> sou) : _sou(std::move(sou)) {}
  SoundUnit(Ptr<Sound> sou, Tie owner, Action fun,
            Interruption interruption = Interruption::EndsSilently)
      : _sou(std::move(sou)),
        _owner(std::move(owner)),
        _fun(std::move(fun)),
        _interruption(interruption) {}

  /// `circulation` counts further repetitions, up to `forever`. An earlier playback goes on.
  void play(Millis startTime = 0, int circulation = 0);
  /// Stops the last playback, without a callback.
  void stop();

 private:
  Ptr<Sound> _sou;
  Tie _owner;
  Action _fun;
  Interruption _interruption = Interruption::EndsSilently;
  Ptr<Channel> _stopSound;
};

}  // namespace app::com::utils::utils_math
