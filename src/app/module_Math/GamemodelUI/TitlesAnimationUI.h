// The title animation, which a new user sees before the first menu.
#pragma once

#include "app/module_Math/GamemodelUI/courses/AbstractAnimation.h"

namespace app::module_Math::GamemodelUI {

class TitlesAnimationUI final : public courses::AbstractAnimation {
 public:
  /// Plays it, and then shows a new menu. The caller need not live that long.
  static void playThenShowMenu();

 private:
  void AbstractAdd() override { addScreenMovie("/titlesAnimation"); }
};

}  // namespace app::module_Math::GamemodelUI
