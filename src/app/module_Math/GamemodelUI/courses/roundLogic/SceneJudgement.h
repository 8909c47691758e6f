// Four scenes, each with one `rightBtn` and some `wrongBtn`. With one prompt, that is spoken once;
// with two, the first belongs to the odd frames and the second to the even ones.
#pragma once

#include "app/module_Math/GamemodelUI/courses/roundLogic/ScenePractice.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace roundLogic {

class SceneJudgement : public ScenePractice {
 public:
  struct Layout {
    FeedbackClips feedback = FeedbackClips::AtTop;
    std::string scene = "mc";
    /// Clips beside the scene that play "right" or "wrong" with each answer.
    std::vector<std::string> onlookers;
    /// The frame from which the scene's inner clip plays after a right answer.
    std::optional<FrameName> reward;
  };

 protected:
  SceneJudgement(PracticeFiles files, Prompts prompts, Layout layout)
      : ScenePractice(files, std::move(prompts), layout.feedback, layout.scene),
        _layout(std::move(layout)) {}

 private:
  void AbstractPracticeInit() final;
  void AbstractPracticeStart() final;
  void AbstractClickEvent(PointerEvent& event) final;
  void onAnswer(bool isRight) final;

  Layout _layout;
};

}  // namespace roundLogic
}  // namespace app::module_Math::GamemodelUI::courses
