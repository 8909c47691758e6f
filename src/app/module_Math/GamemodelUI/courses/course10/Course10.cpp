// Course 10: morning and evening.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT3.h"
#include "facts/module_Math/GamemodelUI/courses/course10/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course10 {

/// The house in the morning, or in the evening.
class PracticeAUI final : public AbstractPT3 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    AbstractPT3::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceA; }

  static constexpr PracticeFiles files{10, Practice::A};
};

/// An animal's morning or evening pastime.
class PracticeBUI final : public AbstractPT3 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    AbstractPT3::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceB; }

  static constexpr PracticeFiles files{10, Practice::B};
};

/// What 豆豆 does in the morning, or in the evening.
class PracticeCUI final : public AbstractPT3 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    AbstractPT3::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceC; }

  static constexpr PracticeFiles files{10, Practice::C};
};

}  // namespace course10

template <>
Ptr<ICreator> creatorOf<10>() {
  using namespace course10;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(10);
}

}  // namespace app::module_Math::GamemodelUI::courses
