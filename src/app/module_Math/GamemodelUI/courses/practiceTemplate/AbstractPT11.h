// Five scenes, each with its own prompt. `rightBtn` is right, and any other button wrong.
#pragma once

#include "app/module_Math/GamemodelUI/courses/practiceTemplate/PracticeTemplate.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace practiceTemplate {

class AbstractPT11 : public PracticeTemplate {
 protected:
  /// One for each frame.
  virtual Prompts tipTexts() const = 0;

 private:
  void AbstractPracticeInit() final {
    prepareRounds(5);
    addScriptToEffect(effect());
    setNumberedPrompts(tipTexts(), TIP_SOUND, "");
  }
  void AbstractPracticeStart() final { drawFrameWithItsPrompt(); }
  void AbstractClickEvent(PointerEvent& event) final {
    answer(anyButton(event.object(), event.object().name() == "rightBtn"), effect());
  }
};

}  // namespace practiceTemplate
}  // namespace app::module_Math::GamemodelUI::courses
