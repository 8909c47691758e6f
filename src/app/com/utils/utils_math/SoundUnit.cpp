/*
 * Plays the sound on a new channel and remembers only the latest one for `stop`.
 */
#include "app/com/utils/utils_math/SoundUnit.h"

namespace app::com::utils::utils_math {

void SoundUnit::play(Millis startTime, int circulation) {
  _stopSound = playSound(_sou, {startTime, circulation});
  if (_fun) {
    // Holds its own copy of the callback, so a playback does not depend on this unit staying
    // alive.
    const auto call = [fun = _fun](Event&) { fun(); };
    _stopSound->addListener(Channel::finished, _owner, {}, call);
    if (_interruption == Interruption::CountsAsFinished) {
      _stopSound->addListener(Channel::interrupted, _owner, {}, call);
    }
  }
}

void SoundUnit::stop() {
  if (_stopSound) {
    _stopSound->removeListener(Channel::interrupted, _owner, {});
    _stopSound->stop();
  }
}

}  // namespace app::com::utils::utils_math
