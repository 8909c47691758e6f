// The second generated practice: a right answer opens the gate.
#pragma once

#include "app/module_Math/GamemodelUI/newCourses/ArithmeticPractice.h"

namespace app::module_Math::GamemodelUI::newCourses {

// Either verdict moves the pressed button, so `resetScene` rewinds all of them.
class ArithmeticPractice2UI final : public ArithmeticPractice {
 public:
  explicit ArithmeticPractice2UI(int id) : ArithmeticPractice(id, 2) {}

 private:
  void resetScene() override { rewindOptionButtons(); }
  void react(int option, bool isRight) override {
    optionButton(option).playFrom(isRight ? "right" : "wrong");
    if (isRight) {
      // The gate is a clip apart from the options: a wrong answer leaves it as it is, and
      // `resetScene` does not touch it.
      _ui->clip("men_mc").playFrom("right");
    }
  }
  void practiceClear() override { stopEveryClip(); }
};

}  // namespace app::module_Math::GamemodelUI::newCourses
