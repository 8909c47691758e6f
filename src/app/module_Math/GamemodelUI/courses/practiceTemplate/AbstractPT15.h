// Four scenes, each with its own prompt, a `rightBtn` and a `wrongBtn`.
#pragma once

#include "app/module_Math/GamemodelUI/courses/practiceTemplate/PracticeTemplate.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace practiceTemplate {

class AbstractPT15 : public PracticeTemplate {
 protected:
  /// One for each frame.
  virtual Prompts tipTexts() const = 0;

 private:
  void AbstractPracticeInit() final {
    prepareRounds(4);
    addScriptToEffect(effect());
    setNumberedPrompts(tipTexts(), "", "Sound");
  }
  void AbstractPracticeStart() final { drawFrameWithItsPrompt(); }
  void AbstractClickEvent(PointerEvent& event) final {
    answer(rightOrWrongButton(event.object()), effect());
  }
};

}  // namespace practiceTemplate
}  // namespace app::module_Math::GamemodelUI::courses
