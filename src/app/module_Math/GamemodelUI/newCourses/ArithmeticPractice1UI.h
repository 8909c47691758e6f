// The first generated practice: only a right option reacts.
#pragma once

#include "app/module_Math/GamemodelUI/newCourses/ArithmeticPractice.h"

namespace app::module_Math::GamemodelUI::newCourses {

// Rewinding in `resetScene` brings back the button that played from "right" in the round before. A
// wrong press moves nothing here, but the base class has already judged it when `react` runs.
class ArithmeticPractice1UI final : public ArithmeticPractice {
 public:
  explicit ArithmeticPractice1UI(int id) : ArithmeticPractice(id, 1) {}

 private:
  void resetScene() override { rewindOptionButtons(); }
  void react(int option, bool isRight) override {
    if (isRight) {
      optionButton(option).playFrom("right");
    }
  }
  void practiceClear() override { stopEveryClip(); }
};

}  // namespace app::module_Math::GamemodelUI::newCourses
