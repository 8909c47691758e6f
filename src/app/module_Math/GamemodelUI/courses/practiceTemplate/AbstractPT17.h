// Four prompts over one scene. Any button but the one that a prompt asks for is wrong.
#pragma once

#include "app/module_Math/GamemodelUI/courses/practiceTemplate/PracticeTemplate.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace practiceTemplate {

class AbstractPT17 : public PracticeTemplate {
 protected:
  /// For `btn0` to `btn3`.
  virtual Prompts tipTexts() const = 0;

 private:
  void AbstractPracticeInit() final {
    prepareRounds(4);
    addScriptToEffect(effect());
    setNumberedPrompts(tipTexts(), "", "Sound");
  }
  void AbstractPracticeStart() final { drawPrompt(); }
  void AbstractClickEvent(PointerEvent& event) final {
    const bool isRight = event.object().name().starts_with(concat("btn", _index));
    answer(anyButton(event.object(), isRight), effect());
  }
};

}  // namespace practiceTemplate
}  // namespace app::module_Math::GamemodelUI::courses
