// A practice that shows one frame of a scene clip in each round, and knows where its movie keeps
// the feedback clips.
#pragma once

#include "app/module_Math/GamemodelUI/courses/roundLogic/CoursePractice.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace roundLogic {

enum class FeedbackClips {
  /// `effect`, beside the scene clip.
  AtTop,
  /// `effect`, in each scene.
  InScene,
  /// `effect1`, `effect2` and so on in each scene, each holding one button.
  PerChoice,
  /// `rightEffect` in each scene, and `wrongEffect` beside the scene clip.
  PerVerdict,
};

class ScenePractice : public CoursePractice {
 protected:
  ScenePractice(PracticeFiles files, Prompts prompts, FeedbackClips clips, std::string sceneName)
      : CoursePractice(files, std::move(prompts)),
        _clips(clips),
        _sceneName(std::move(sceneName)) {}

  /// The scene has been set for a round.
  virtual void onScene() {}
  /// The feedback to an answer has begun.
  virtual void onAnswer(bool /*isRight*/) {}

  Clip& sceneClip() const { return _ui->clip(_sceneName); }
  /// The clip `mc` of the present scene.
  Clip& innerClip() const { return sceneClip().clip("mc"); }
  /// Registers the feedback clips that show now, and then calls `onScene`.
  void openScene();
  /// Plays the feedback for a press that is an answer.
  void respond(const DisplayObject& pressed, Verdict verdict);

 private:
  Clip& feedbackClip(const DisplayObject& pressed, bool isRight) const;

  FeedbackClips _clips;
  std::string _sceneName;
};

}  // namespace roundLogic
}  // namespace app::module_Math::GamemodelUI::courses
