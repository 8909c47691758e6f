// Four scenes under one prompt, each with a `rightBtn` and a `wrongBtn`.
#pragma once

#include "app/module_Math/GamemodelUI/courses/practiceTemplate/PracticeTemplate.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace practiceTemplate {

class AbstractPT1 : public PracticeTemplate {
 protected:
  virtual std::string tipText() const = 0;

 private:
  void AbstractPracticeInit() final {
    prepareRounds(4);
    addScriptToEffect(effect());
    announce(tipText());
  }
  void AbstractPracticeStart() final { drawFrame(scene()); }
  void AbstractClickEvent(PointerEvent& event) final {
    answer(rightOrWrongButton(event.object()), effect());
  }
};

}  // namespace practiceTemplate
}  // namespace app::module_Math::GamemodelUI::courses
