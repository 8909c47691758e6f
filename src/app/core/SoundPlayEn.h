// One entry of a sound playlist. A sound that fails to load is reported to the error log.
#pragma once

#include "facts/Namespaces.h"
#include "platform/audio/Sound.h"

namespace app::core {

class SoundPlayEn : public Owner {
 public:
  explicit SoundPlayEn(Ptr<Sound> sound, int frontTime = 0, int behindTime = 0,
                       std::string key = {}, Action startFun = {}, Action completeFun = {});
  void dispose();

  Ptr<Sound> sound;
  std::string key;
  /// The milliseconds to wait before the sound and after it.
  int frontTime;
  int behindTime;
  /// Runs after the second wait. It may be replaced while the entry plays.
  Action completeFun;
  Action startFun;
};

}  // namespace app::core
