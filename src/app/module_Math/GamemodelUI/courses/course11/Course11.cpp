// Course 11: above and below.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/PairedChoice.h"
#include "facts/module_Math/GamemodelUI/courses/course11/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course11 {

const std::array<std::string, 2> buttons{"shang_btn", "xia_btn"};

/// Up in the tree, or under it.
class PracticeAUI final : public PairedChoice {
 public:
  PracticeAUI()
      : PairedChoice({11, Practice::A}, wording::practiceA,
                     {.buttons = buttons, .feedback = FeedbackClips::InScene}) {}
};

/// Upstairs or downstairs.
class PracticeBUI final : public PairedChoice {
 public:
  PracticeBUI()
      : PairedChoice({11, Practice::B}, wording::practiceB,
                     {.buttons = buttons, .feedback = FeedbackClips::PerChoice}) {}
};

/// On the bridge, or under it.
class PracticeCUI final : public PairedChoice {
 public:
  PracticeCUI()
      : PairedChoice({11, Practice::C}, wording::practiceC,
                     {.buttons = buttons, .scenes = Scenes::TwoClips}) {}
};

}  // namespace course11

template <>
Ptr<ICreator> creatorOf<11>() {
  using namespace course11;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(11);
}

}  // namespace app::module_Math::GamemodelUI::courses
