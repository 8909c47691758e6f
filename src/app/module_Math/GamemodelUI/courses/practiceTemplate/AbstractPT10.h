// Four scenes of three buttons, and four prompts drawn apart from them.
#pragma once

#include "app/module_Math/GamemodelUI/courses/practiceTemplate/PracticeTemplate.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace practiceTemplate {

class AbstractPT10 : public PracticeTemplate {
 protected:
  /// For `btn1`, `btn2`, `btn3`, and `btn1` again.
  virtual Prompts tipTexts() const = 0;

 private:
  void AbstractPracticeInit() final {
    prepareRounds(4);
    addScriptToEffect(effect());
    setPrompts(tipTexts(), {"$tipSound1", "$tipSound2", "$tipSound3", "$tipSound1"});
  }
  void AbstractPracticeStart() final {
    drawFrame(scene());
    drawPrompt();
  }
  void AbstractClickEvent(PointerEvent& event) final {
    answer(promptsButton(event.object(), 3), effect());
  }
};

}  // namespace practiceTemplate
}  // namespace app::module_Math::GamemodelUI::courses
