// Four scenes and two prompts, each asked twice. Either button lies in a feedback clip of its own.
#pragma once

#include "app/module_Math/GamemodelUI/courses/practiceTemplate/PracticeTemplate.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace practiceTemplate {

class AbstractPT2 : public PracticeTemplate {
 protected:
  /// The prompt that `btn1` answers, and the one that `btn2` answers.
  virtual Prompts tipTexts() const = 0;

 private:
  void AbstractPracticeInit() final {
    prepareRounds(4);
    setPromptPair(tipTexts());
  }
  void AbstractPracticeStart() final {
    drawFrame(scene());
    addChoiceEffects();
    drawPrompt();
  }
  void AbstractClickEvent(PointerEvent& event) final {
    answer(promptsButton(event.object(), 2), effectHolding(event.object()));
  }
};

}  // namespace practiceTemplate
}  // namespace app::module_Math::GamemodelUI::courses
