// Four scenes, in each of which one of its own numbers is to be pressed.
#pragma once

#include "app/module_Math/GamemodelUI/courses/practiceTemplate/PracticeTemplate.h"
#include "facts/com/utils/UtilRandom.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace practiceTemplate {

class AbstractPT18 : public PracticeTemplate {
 protected:
  /// The text before the number, and the text after it.
  virtual Prompts tipTexts() const = 0;
  /// For each frame, the numbers that may be asked.
  virtual std::vector<std::vector<int>> nums() const = 0;

 private:
  void AbstractPracticeInit() final {
    prepareRounds(4);
    addScriptToEffect(effect());
  }
  void AbstractPracticeStart() final {
    std::vector<int> candidates = nums().at(drawFrame(scene()) - 1);
    _destNum = UtilHelp::takeRandom(candidates);
    askNumber(tipTexts(), _destNum);
  }
  void AbstractClickEvent(PointerEvent& event) final {
    answer(numberButton(event.object(), _destNum), effect());
  }

  int _destNum = 0;
};

}  // namespace practiceTemplate
}  // namespace app::module_Math::GamemodelUI::courses
