// Course 18: comparing thickness, weight and depth.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT5.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/PairedChoice.h"
#include "facts/module_Math/GamemodelUI/courses/course18/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course18 {

/// The stouter or the more slender thing.
class PracticeAUI final : public AbstractPT5 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    AbstractPT5::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceA; }

  static constexpr PracticeFiles files{18, Practice::A};
};

/// The heavier or the lighter side of a balance, which tips as the round begins.
class PracticeBUI final : public PairedChoice {
 public:
  PracticeBUI() : PairedChoice({18, Practice::B}, wording::practiceB, {}) {}

 private:
  void onScene() override { innerClip().playFrom(2); }
};

/// The thicker or the thinner goods.
class PracticeCUI final : public AbstractPT5 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    AbstractPT5::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceC; }

  static constexpr PracticeFiles files{18, Practice::C};
};

}  // namespace course18

template <>
Ptr<ICreator> creatorOf<18>() {
  using namespace course18;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(18);
}

}  // namespace app::module_Math::GamemodelUI::courses
