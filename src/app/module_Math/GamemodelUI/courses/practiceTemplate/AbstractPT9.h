// Four scenes of three buttons under one prompt. The scene's `effects` has a frame for each button,
// labelled with its name, which holds the feedback clip.
#pragma once

#include "app/module_Math/GamemodelUI/courses/practiceTemplate/PracticeTemplate.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace practiceTemplate {

class AbstractPT9 : public PracticeTemplate {
 protected:
  virtual std::string tipText() const = 0;

 private:
  void AbstractPracticeInit() final {
    prepareRounds(4);
    announce(tipText());
  }
  void AbstractPracticeStart() final {
    drawFrame(scene());
    scene().clip("effects").stopAt(1);
  }
  void AbstractClickEvent(PointerEvent& event) final {
    const std::string name = event.object().name();
    if (name == "rightBtn" || name == "wrongBtn1" || name == "wrongBtn2") {
      Clip& effects = scene().clip("effects");
      effects.stopAt(name);
      addScriptToEffect(effects.clip("effect"));
      judge(name == "rightBtn", effects.clip("effect"));
    }
  }
};

}  // namespace practiceTemplate
}  // namespace app::module_Math::GamemodelUI::courses
