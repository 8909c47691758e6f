// A module that is watched: it has a pause toggle `stop_mc` and a skip button `next_btn`.
#pragma once

#include "app/core/Math_core/AbstractIndeGUI.h"

namespace app::module_Math::GamemodelUI::courses {

class Playback : public core::Math_core::AbstractIndeGUI {
 protected:
  void wirePlaybackButtons();
  /// The clip that the toggle stops and restarts.
  virtual Clip& playing() = 0;
  virtual void skip() = 0;

 private:
  void togglePause();
};

}  // namespace app::module_Math::GamemodelUI::courses
