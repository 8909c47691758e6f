// Four generated sums. Each frame of `effects` has a feedback clip that holds the slots, and a
// label that names the slot of the answer.
#pragma once

#include "app/module_Math/GamemodelUI/courses/practiceTemplate/SumTemplate.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace practiceTemplate {

class AbstractPT14 : public SumTemplate {
  void AbstractPracticeInit() final {
    prepareRounds(4);
    announce("小朋友，根据题目，选择正确的答案！");
  }
  void AbstractPracticeStart() final {
    Clip& effects = _ui->clip("effects");
    drawFrame(effects);
    addScriptToEffect(effects.clip("effect"));
    askSum(_ui->text("tm_txt"), effects.clip("effect"), effects.label());
  }
  void AbstractClickEvent(PointerEvent& event) final {
    answer(slotButton(event.object()), _ui->clip("effects/effect"));
  }
};

}  // namespace practiceTemplate
}  // namespace app::module_Math::GamemodelUI::courses
