/*
 * Finds a scene's feedback clips for each place where a movie may keep them. `openScene` registers
 * them when the round's scene shows, and `respond` later picks the one on which the verdict plays.
 * The two switches over `_clips` must therefore agree on the names.
 */
#include "app/module_Math/GamemodelUI/courses/roundLogic/ScenePractice.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace roundLogic {

void ScenePractice::openScene() {
  switch (_clips) {
    case FeedbackClips::AtTop:
      addScriptToEffect(effect());
      break;
    case FeedbackClips::InScene:
      addScriptToEffect(sceneClip().clip("effect"));
      break;
    case FeedbackClips::PerChoice:
      // The first missing number ends the loop, so the clips must be numbered without a gap: after
      // `effect1` and `effect2`, an `effect4` would not be reached.
      for (int number = 1; Clip* clip = sceneClip().find<Clip>(concat("effect", number));
           ++number) {
        addScriptToEffect(*clip);
      }
      break;
    case FeedbackClips::PerVerdict:
      addScriptToEffect(_ui->clip("wrongEffect"));
      addScriptToEffect(sceneClip().clip("rightEffect"));
      break;
  }
  onScene();
}

void ScenePractice::respond(const DisplayObject& pressed, Verdict verdict) {
  // An empty verdict means that the press was no answer; it gets no feedback and no `onAnswer`.
  if (verdict) {
    judge(*verdict, feedbackClip(pressed, *verdict));
    onAnswer(*verdict);
  }
}

Clip& ScenePractice::feedbackClip(const DisplayObject& pressed, bool isRight) const {
  switch (_clips) {
    case FeedbackClips::InScene:
      return sceneClip().clip("effect");
    case FeedbackClips::PerChoice:
      return holderOf(pressed);
    case FeedbackClips::PerVerdict:
      return isRight ? sceneClip().clip("rightEffect") : _ui->clip("wrongEffect");
    case FeedbackClips::AtTop:
      break;
  }
  return effect();
}

}  // namespace roundLogic
}  // namespace app::module_Math::GamemodelUI::courses
