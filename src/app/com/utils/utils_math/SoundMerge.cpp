/*
 * Chains sounds through events: the end of one starts its pause, and the end of the pause advances
 * the index and calls `play` again. Listeners and timers all hang on `_playing`, so resetting it
 * breaks the chain.
 */
#include "app/com/utils/utils_math/SoundMerge.h"

namespace app::com::utils::utils_math {

SoundMerge::SoundMerge(Owner& owner, std::vector<Ptr<Sound>> sou, std::vector<Millis> delay,
                       Action fun, Interruption interruption)
    : _sou(std::move(sou)),
      _delay(std::move(delay)),
      _fun(std::move(fun)),
      _interruption(interruption),
      _playing(owner) {
  // Gives every sound a pause: three sounds with {100} get 100, 40 and 40.
  _delay.resize(_sou.size(), wordPause);
}

void SoundMerge::play() {
  stop();
  if (_currentIndex >= _sou.size()) {
    finish();
    return;
  }
  _stopSound = playSound(_sou[_currentIndex]);
  _stopSound->on(Channel::finished, _playing, [this, index = _currentIndex] {
    Loop::current().after(_delay[index], _playing, [this] {
      ++_currentIndex;
      play();
    });
  });
  if (_interruption == Interruption::CountsAsFinished) {
    _stopSound->on(Channel::interrupted, _playing, [this] { finish(); });
  }
}

void SoundMerge::stop() {
  _playing.reset();
  if (_stopSound) {
    _stopSound->stop();
  }
}

void SoundMerge::finish() {
  _currentIndex = _sou.size();
  // Runs a copy, since the callback may destroy this object.
  if (const Action fun = _fun) {
    fun();
  }
}

}  // namespace app::com::utils::utils_math
