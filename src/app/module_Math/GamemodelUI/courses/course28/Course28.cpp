// Course 28: near and far.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT5.h"
#include "facts/module_Math/GamemodelUI/courses/course28/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course28 {

/// The turtle near to or far from 豆豆.
class PracticeAUI final : public AbstractPT5 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    AbstractPT5::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceA; }

  static constexpr PracticeFiles files{28, Practice::A};
};

/// The toy near to or far from a girl.
class PracticeBUI final : public AbstractPT5 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    AbstractPT5::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceB; }

  static constexpr PracticeFiles files{28, Practice::B};
};

/// The car near to or far from the monkey.
class PracticeCUI final : public AbstractPT5 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    AbstractPT5::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceC; }

  static constexpr PracticeFiles files{28, Practice::C};
};

}  // namespace course28

template <>
Ptr<ICreator> creatorOf<28>() {
  using namespace course28;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(28);
}

}  // namespace app::module_Math::GamemodelUI::courses
