// Course 21: more and fewer.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT5.h"
#include "facts/module_Math/GamemodelUI/courses/course21/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course21 {

/// The bottle with more or with fewer squid.
class PracticeAUI final : public AbstractPT5 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    AbstractPT5::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceA; }

  static constexpr PracticeFiles files{21, Practice::A};
};

/// The bucket with more or with fewer fish.
class PracticeBUI final : public AbstractPT5 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    AbstractPT5::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceB; }

  static constexpr PracticeFiles files{21, Practice::B};
};

/// The things of which there are more, or fewer.
class PracticeCUI final : public AbstractPT5 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    AbstractPT5::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceC; }

  static constexpr PracticeFiles files{21, Practice::C};
};

}  // namespace course21

template <>
Ptr<ICreator> creatorOf<21>() {
  using namespace course21;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(21);
}

}  // namespace app::module_Math::GamemodelUI::courses
