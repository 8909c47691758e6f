// Five scenes under one prompt. `rightBtn` and `wrongBtn` each lie in a feedback clip of their own.
#pragma once

#include "app/module_Math/GamemodelUI/courses/practiceTemplate/PracticeTemplate.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace practiceTemplate {

class AbstractPT7 : public PracticeTemplate {
 protected:
  virtual std::string tipText() const = 0;

 private:
  void AbstractPracticeInit() final {
    prepareRounds(5);
    announce(tipText());
  }
  void AbstractPracticeStart() final {
    drawFrame(scene());
    addChoiceEffects();
  }
  void AbstractClickEvent(PointerEvent& event) final {
    answer(rightOrWrongButton(event.object()), effectHolding(event.object()));
  }
};

}  // namespace practiceTemplate
}  // namespace app::module_Math::GamemodelUI::courses
