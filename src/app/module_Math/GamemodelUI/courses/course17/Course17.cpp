// Course 17: odd and even numbers.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/PairedChoice.h"
#include "facts/module_Math/GamemodelUI/courses/course17/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course17 {

const std::array<std::string, 2> buttons{"dan_btn", "shuang_btn"};

/// The animals whose number is odd, or even.
class PracticeAUI final : public PairedChoice {
 public:
  PracticeAUI()
      : PairedChoice({17, Practice::A}, wording::practiceA,
                     {.buttons = buttons, .feedback = FeedbackClips::InScene, .rounds = 5}) {}
};

/// The tree with an odd, or an even, number of peaches.
class PracticeBUI final : public PairedChoice {
 public:
  PracticeBUI()
      : PairedChoice({17, Practice::B}, wording::practiceB,
                     {.buttons = buttons, .scenes = Scenes::WithPrompt, .rounds = 5}) {}
};

/// The same with sea animals, which pair off after a right answer.
class PracticeCUI final : public PairedChoice {
 public:
  PracticeCUI()
      : PairedChoice({17, Practice::C}, wording::practiceC, {.buttons = buttons, .rounds = 5}) {}

 private:
  void onAnswer(bool isRight) override {
    if (isRight) {
      innerClip().playFrom(2);
    }
  }
};

}  // namespace course17

template <>
Ptr<ICreator> creatorOf<17>() {
  using namespace course17;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(17);
}

}  // namespace app::module_Math::GamemodelUI::courses
