// Sounds played one after another, each followed by its pause, and then a callback. Spoken numbers
// and sums are joined this way.
#pragma once

#include "app/com/utils/utils_math/SoundUnit.h"

namespace app::com::utils::utils_math {

/// It goes no further once its owner has ended or it has been destroyed, which its callback may do.
class SoundMerge {
 public:
  /// The pause that every caller wants between spoken words.
  static constexpr Millis wordPause = 40;

  /// `delay` holds the pause after each sound; where it is too short, the pause is `wordPause`.
  SoundMerge(Owner& owner, std::vector<Ptr<Sound>> sou, std::vector<Millis> delay = {},
             Action fun = {}, Interruption interruption = Interruption::EndsSilently);

  /// Plays on from the present sound; past the last one it calls back at once.
  void play();
  /// Stays at the present sound, which a later `play` starts anew.
  void stop();
  void reset() { _currentIndex = 0; }
  void setCallBack(Action fun) { _fun = std::move(fun); }

 private:
  void finish();

  std::vector<Ptr<Sound>> _sou;
  std::vector<Millis> _delay;
  Action _fun;
  Interruption _interruption;
  std::size_t _currentIndex = 0;
  Ptr<Channel> _stopSound;
  Scope _playing;
};

}  // namespace app::com::utils::utils_math
