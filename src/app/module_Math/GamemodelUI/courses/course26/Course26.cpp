// Course 26: the calendar.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT11.h"
#include "facts/module_Math/GamemodelUI/courses/course26/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course26 {

/// The day before or after a date.
class PracticeAUI final : public AbstractPT11 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueTipSounds(*_loader, 5);
    AbstractPT11::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceA; }

  static constexpr PracticeFiles files{26, Practice::A};
};

/// The months of a year, and the days of a month.
class PracticeBUI final : public AbstractPT11 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueTipSounds(*_loader, 5);
    AbstractPT11::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceB; }

  static constexpr PracticeFiles files{26, Practice::B};
};

/// The calendar leaf of a date.
class PracticeCUI final : public AbstractPT11 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueTipSounds(*_loader, 5);
    AbstractPT11::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceC; }

  static constexpr PracticeFiles files{26, Practice::C};
};

}  // namespace course26

template <>
Ptr<ICreator> creatorOf<26>() {
  using namespace course26;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(26);
}

}  // namespace app::module_Math::GamemodelUI::courses
