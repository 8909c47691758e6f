/*
 * Holds a sound with its waits and callbacks, and listens for a failed load until `dispose` ends
 * the owner and lets the sound go.
 */
#include "app/core/SoundPlayEn.h"

#include "app/core/BugReport.h"

namespace app::core {

SoundPlayEn::SoundPlayEn(Ptr<Sound> sound, int frontTime, int behindTime, std::string key,
                         Action startFun, Action completeFun)
    : sound(std::move(sound)),
      key(std::move(key)),
      frontTime(frontTime),
      behindTime(behindTime),
      completeFun(std::move(completeFun)),
      startFun(std::move(startFun)) {
  // The parameter of the same name has been moved from and is empty here, so the member must be
  // named through `this`.
  if (this->sound) {
    this->sound->on(Sound::failed, *this,
                    [address = this->sound->address()] { BugReport::Log(address + "mp3不存在"); });
  }
}

void SoundPlayEn::dispose() {
  end();
  sound.reset();
}

}  // namespace app::core
