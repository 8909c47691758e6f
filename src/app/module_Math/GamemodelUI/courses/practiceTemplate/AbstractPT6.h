// Five numbers to press in one scene. A fill overrides `AbstractPracticeInit`: it sets `_nums` and
// the two halves of the prompt in `_tipTexts`, and then calls this one.
#pragma once

#include "app/module_Math/GamemodelUI/courses/practiceTemplate/PracticeTemplate.h"
#include "facts/com/utils/UtilRandom.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace practiceTemplate {

class AbstractPT6 : public PracticeTemplate {
 protected:
  void AbstractPracticeInit() override {
    prepareRounds(5);
    addScriptToEffect(effect());
  }

  /// The numbers not yet asked: at least five at first, each from 1 to 20.
  std::vector<int> _nums;

 private:
  void AbstractPracticeStart() final {
    _destNum = UtilHelp::takeRandom(_nums);
    askNumber(_tipTexts, _destNum);
  }
  void AbstractClickEvent(PointerEvent& event) final {
    answer(numberButton(event.object(), _destNum), effect());
  }

  int _destNum = 0;
};

}  // namespace practiceTemplate
}  // namespace app::module_Math::GamemodelUI::courses
