/*
 * Runs a scene's round from the drawn frame to the answer. The start draws a frame, registers its
 * feedback clips through `openScene` and asks; a click goes to `respond`, which judges it and
 * calls back `onAnswer` for the onlookers and the reward.
 */
#include "app/module_Math/GamemodelUI/courses/roundLogic/SceneJudgement.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace roundLogic {

void SceneJudgement::AbstractPracticeInit() {
  prepareRounds(4);
  for (const std::string& name : _layout.onlookers) {
    _ui->clip(name).stopAt(1);
  }
  if (_prompts.size() == 1) {
    announce(_prompts.front());
  } else {
    setPromptPair(_prompts);
  }
}

void SceneJudgement::AbstractPracticeStart() {
  const int frame = drawFrame(sceneClip());
  if (_layout.reward) {
    // Comes after the draw, because `innerClip` is looked up in the scene that shows now.
    innerClip().stopAt(1);
  }
  openScene();
  if (_prompts.size() > 1) {
    // Frames count from 1 and prompts from 0, so frame 3 asks for index 2.
    ask(frame - 1);
  }
}

void SceneJudgement::AbstractClickEvent(PointerEvent& event) {
  respond(event.object(), rightOrWrongButton(event.object()));
}

void SceneJudgement::onAnswer(bool isRight) {
  for (const std::string& name : _layout.onlookers) {
    _ui->clip(name).playFrom(isRight ? "right" : "wrong");
  }
  if (isRight && _layout.reward) {
    innerClip().playFrom(*_layout.reward);
  }
}

}  // namespace roundLogic
}  // namespace app::module_Math::GamemodelUI::courses
