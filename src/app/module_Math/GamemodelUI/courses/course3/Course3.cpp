// Course 3: comparing size, length and height.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT2.h"
#include "facts/module_Math/GamemodelUI/courses/course3/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course3 {

/// Dig out the larger or the smaller bamboo shoot.
class PracticeAUI final : public AbstractPT2 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    AbstractPT2::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceA; }

  static constexpr PracticeFiles files{3, Practice::A};
};

/// Choose the longer or the shorter bamboo shoot.
class PracticeBUI final : public AbstractPT2 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    AbstractPT2::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceB; }

  static constexpr PracticeFiles files{3, Practice::B};
};

/// Choose the taller or the shorter bamboo.
class PracticeCUI final : public AbstractPT2 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    AbstractPT2::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceC; }

  static constexpr PracticeFiles files{3, Practice::C};
};

}  // namespace course3

template <>
Ptr<ICreator> creatorOf<3>() {
  using namespace course3;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(3);
}

}  // namespace app::module_Math::GamemodelUI::courses
