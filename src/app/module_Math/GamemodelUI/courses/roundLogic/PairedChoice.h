// Two prompts that ask for opposites, in turn by their positions. Every scene holds the button for
// each, and the round's prompt decides which is right.
#pragma once

#include "app/module_Math/GamemodelUI/courses/roundLogic/ScenePractice.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace roundLogic {

class PairedChoice : public ScenePractice {
 public:
  enum class Scenes {
    /// Any frame can come with either prompt.
    Apart,
    /// The odd frames come with the first prompt, the even ones with the second.
    WithPrompt,
    /// The clips `mc1` and `mc2` each show any of three frames, but not a pair shown before.
    TwoClips,
  };
  struct Layout {
    /// The answers to the first and to the second prompt.
    std::array<std::string, 2> buttons{"btn1", "btn2"};
    FeedbackClips feedback = FeedbackClips::AtTop;
    Scenes scenes = Scenes::Apart;
    int rounds = 4;
  };

 protected:
  PairedChoice(PracticeFiles files, Prompts prompts, Layout layout)
      : ScenePractice(files, std::move(prompts), layout.feedback, "mc"),
        _layout(std::move(layout)) {}

 private:
  void AbstractPracticeInit() final;
  void AbstractPracticeStart() final;
  void AbstractClickEvent(PointerEvent& event) final;

  Layout _layout;
};

}  // namespace roundLogic
}  // namespace app::module_Math::GamemodelUI::courses
