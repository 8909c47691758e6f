// The end screen after a teaching from the catalogue. It closes itself, and then tells the choice.
#pragma once

#include "app/core/Math_core/AbstractIndeGUI.h"

namespace app::module_Math::freeCourses {

class TeachingOver_ui final : public core::Math_core::AbstractIndeGUI {
 public:
  static constexpr EventType<> BTN_TEACHINGAGAIN{"btn_teachingAgain"};
  static constexpr EventType<> BTN_EXIT{"btn_exit"};

 private:
  void AbstractAdd() override { addScreenMovie("/freeCourses/teachingOver"); }
  void AbstractIndeControl() override;
  void leaveAfterFailure() override { choose(BTN_EXIT); }
  void choose(EventType<> choice);
};

}  // namespace app::module_Math::freeCourses
