// Four scenes of things to drag into the box `kuang`, each with its own prompt. A thing belongs
// there when the fourth character of its name is "R"; `queding` hands the box in.
#pragma once

#include "app/module_Math/GamemodelUI/courses/practiceTemplate/PracticeTemplate.h"
#include "app/module_Math/GamemodelUI/feature/DragFeature.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace practiceTemplate {

class AbstractPT16 : public PracticeTemplate {
 protected:
  /// One for each frame.
  virtual Prompts tipTexts() const = 0;

 private:
  void AbstractPracticeInit() final {
    prepareRounds(4);
    addScriptToEffect(effect());
    setNumberedPrompts(tipTexts(), "", "Sound");
  }
  void AbstractPracticeStart() final {
    drawFrameWithItsPrompt();
    std::vector<feature::DragFeature::Object> things;
    for (const auto& thing : scene().children()) {
      things.push_back({thing, characters(thing->name(), 3, 1) == "R"});
    }
    _currentDragFeature.emplace(std::move(things), _ui->child("kuang"));
  }
  void AbstractClickEvent(PointerEvent& event) final {
    if (event.object().name() == "queding") {
      judge(_currentDragFeature->getResult(), effect());
    }
  }
  void practiceClear() final { _currentDragFeature.reset(); }

  std::optional<feature::DragFeature> _currentDragFeature;
};

}  // namespace practiceTemplate
}  // namespace app::module_Math::GamemodelUI::courses
