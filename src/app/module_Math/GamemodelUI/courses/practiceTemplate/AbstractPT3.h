// Two prompts, each asked twice, over two pictures `mc1` and `mc2` that always come from different
// halves of their four frames, and never as a pair shown before.
#pragma once

#include "app/com/utils/utils_math/Util.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/PracticeTemplate.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace practiceTemplate {

class AbstractPT3 : public PracticeTemplate {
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
    int first = 0;
    int second = 0;
    drawUnlikeShown([&] {
      first = UtilHelp::getRounded(4, 1);
      second = first <= 2 ? UtilHelp::getRand(4, 3) : UtilHelp::getRand(2, 1);
      return concat(first, ' ', second);
    });
    _ui->clip("mc1").stopAt(first);
    _ui->clip("mc2").stopAt(second);
    drawPrompt();
    Util::fontSize(_ui->text("tip_txt"), "SimHei", 0xFFFFFF, 35);
  }
  void AbstractClickEvent(PointerEvent& event) final {
    answer(promptsButton(event.object(), 2), effect());
  }
};

}  // namespace practiceTemplate
}  // namespace app::module_Math::GamemodelUI::courses
