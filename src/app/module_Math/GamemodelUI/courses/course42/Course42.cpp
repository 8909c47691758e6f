// Course 42: days of the week.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT15.h"
#include "facts/module_Math/GamemodelUI/courses/course42/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course42 {

/// The day on which a planet is reached.
class PracticeAUI final : public AbstractPT15 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueNumberedPrompts(*_loader, 4);
    AbstractPT15::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceA; }

  static constexpr PracticeFiles files{42, Practice::A};
};

/// The day of a game with the calf headmaster.
class PracticeBUI final : public AbstractPT15 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueNumberedPrompts(*_loader, 4);
    AbstractPT15::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceB; }

  static constexpr PracticeFiles files{42, Practice::B};
};

/// The day of a lesson.
class PracticeCUI final : public AbstractPT15 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueNumberedPrompts(*_loader, 4);
    AbstractPT15::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceC; }

  static constexpr PracticeFiles files{42, Practice::C};
};

}  // namespace course42

template <>
Ptr<ICreator> creatorOf<42>() {
  using namespace course42;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(42);
}

}  // namespace app::module_Math::GamemodelUI::courses
