// Four scenes and two prompts, each asked twice, with one feedback clip for all.
#pragma once

#include "app/module_Math/GamemodelUI/courses/practiceTemplate/PracticeTemplate.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace practiceTemplate {

class AbstractPT5 : public PracticeTemplate {
 protected:
  /// The prompt that `btn1` answers, and the one that `btn2` answers.
  virtual Prompts tipTexts() const = 0;

 private:
  void AbstractPracticeInit() final {
    prepareRounds(4);
    addScriptToEffect(effect());
    setPromptPair(tipTexts());
  }
  void AbstractPracticeStart() final {
    drawFrame(scene());
    drawPrompt();
  }
  void AbstractClickEvent(PointerEvent& event) final {
    answer(promptsButton(event.object(), 2), effect());
  }
};

}  // namespace practiceTemplate
}  // namespace app::module_Math::GamemodelUI::courses
