// The third generated practice: the pressed option leaves its place, so what it shows is hidden
// until the next round.
#pragma once

#include "app/module_Math/GamemodelUI/newCourses/ArithmeticPractice.h"

namespace app::module_Math::GamemodelUI::newCourses {

class ArithmeticPractice3UI final : public ArithmeticPractice {
 public:
  explicit ArithmeticPractice3UI(int id) : ArithmeticPractice(id, 3) {}

 private:
  void resetScene() override {
    if (_currentObj) {
      _currentObj->setVisible(true);
    }
  }
  void react(int option, bool isRight) override {
    for (Clip* clip : {&optionButton(option), &_ui->clip("mm_mc"), &_ui->clip("w_mc")}) {
      clip->playFrom(isRight ? "right" : "wrong");
    }
    _currentObj = share(optionDisplay(option));
    _currentObj->setVisible(false);
  }

  Ptr<DisplayObject> _currentObj;
};

}  // namespace app::module_Math::GamemodelUI::newCourses
