// Four scenes under one prompt. A right answer is revealed on frame 2 of the scene's inner `mc`.
#pragma once

#include "app/module_Math/GamemodelUI/courses/practiceTemplate/PracticeTemplate.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace practiceTemplate {

class AbstractPT19 : public PracticeTemplate {
 protected:
  virtual std::string tipText() const = 0;

 private:
  void AbstractPracticeInit() final {
    prepareRounds(4);
    addScriptToEffect(effect());
    announce(tipText());
  }
  void AbstractPracticeStart() final {
    drawFrame(scene());
    scene().clip("mc").stopAt(1);
  }
  void AbstractClickEvent(PointerEvent& event) final {
    const Verdict verdict = rightOrWrongButton(event.object());
    answer(verdict, effect());
    if (verdict == true) {
      scene().clip("mc").stopAt(2);
    }
  }
};

}  // namespace practiceTemplate
}  // namespace app::module_Math::GamemodelUI::courses
