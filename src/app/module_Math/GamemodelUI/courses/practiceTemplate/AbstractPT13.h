// Four generated sums in one scene.
#pragma once

#include "app/module_Math/GamemodelUI/courses/practiceTemplate/SumTemplate.h"
#include "facts/com/utils/UtilRandom.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace practiceTemplate {

class AbstractPT13 : public SumTemplate {
  // The feedback clip is the same in every round, so its script is added once, here.
  void AbstractPracticeInit() final {
    prepareRounds(4);
    addScriptToEffect(effect());
    announce("小朋友，看看题目，选择正确的答案！");
  }
  void AbstractPracticeStart() final {
    // The answer goes to a slot drawn from "d1", "d2" and "d3", so its place can change from sum
    // to sum.
    askSum(_ui->text("tm_txt"), *_ui, concat('d', UtilHelp::getRounded(3, 1)));
  }
  void AbstractClickEvent(PointerEvent& event) final {
    answer(slotButton(event.object()), effect());
  }
};

}  // namespace practiceTemplate
}  // namespace app::module_Math::GamemodelUI::courses
