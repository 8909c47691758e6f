// Run-time objects that every screen shares: `Global().MainStage`.
#pragma once

#include "app/com/conf/GlobalConfig_Math.h"
#include "platform/audio/Sound.h"
#include "platform/display/Stage.h"

namespace app::com::conf {

struct GlobalState {
  static constexpr int rightSoundNum = GlobalConfigMathState::rightSoundNum;
  static constexpr int wrongSoundNum = GlobalConfigMathState::wrongSoundNum;
  static constexpr int totalCourses = GlobalConfigMathState::totalCourses;
  /// The hand-made courses.
  static constexpr int oldCourses = 45;

  Stage& MainStage = Stage::current();
  /// The frame clock.
  Loop& engine = Loop::current();
  Ptr<Sound> TipSound;
  /// The frozen screen that stands on the stage while one movie screen gives way to the next.
  Ptr<DisplayObject> backgroundBitmap;
  /// A window-side progress page has been taken away at least once.
  bool iFProgress = false;
};

inline GlobalState& Global() {
  return perRun<GlobalState>();
}

}  // namespace app::com::conf
