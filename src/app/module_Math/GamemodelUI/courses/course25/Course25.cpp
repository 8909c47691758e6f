// Course 25: yesterday, today and tomorrow.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT10.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT15.h"
#include "facts/module_Math/GamemodelUI/courses/course25/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course25 {

/// What a girl did, does or will do.
class PracticeAUI final : public AbstractPT15 {
  // Unlike the other two practices of this course, this one queues numbered prompts, and four of
  // them, before the template adds its own part.
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueNumberedPrompts(*_loader, 4);
    AbstractPT15::AbstractAdd();
  }
  // Returns the full list, not one string. Its length is not tied to the count of 4 above, so a
  // change to either calls for a look at the other.
  Prompts tipTexts() const override { return wording::practiceA; }

  static constexpr PracticeFiles files{25, Practice::A};
};

/// The animal on duty.
class PracticeBUI final : public AbstractPT10 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    // The count of 3 is a literal, separate from the wording list returned by tipTexts.
    files.queueTipSounds(*_loader, 3);
    AbstractPT10::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceB; }

  static constexpr PracticeFiles files{25, Practice::B};
};

/// The weather.
class PracticeCUI final : public AbstractPT10 {
  // Same steps as in PracticeBUI. The letter in files and the wording list are what set the two
  // practices apart.
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueTipSounds(*_loader, 3);
    AbstractPT10::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceC; }

  static constexpr PracticeFiles files{25, Practice::C};
};

}  // namespace course25

template <>
Ptr<ICreator> creatorOf<25>() {
  using namespace course25;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(25);
}

}  // namespace app::module_Math::GamemodelUI::courses
