// Course 29: numbers 11 to 20.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT18.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT6.h"
#include "facts/module_Math/GamemodelUI/courses/course29/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course29 {

/// The button with the asked number.
class PracticeAUI final : public AbstractPT6 {
  // Queues the prompt pair and the number sounds before the template's part. queueNumbers is
  // called on the class, not on files, so it takes no account of course or practice.
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    PracticeFiles::queueNumbers(*_loader, numbersFrom(1, 10));
    // 20 is queued on its own because the range above stops at 10.
    PracticeFiles::queueNumbers(*_loader, {20});
    AbstractPT6::AbstractAdd();
  }
  // Both fields are filled before the base call, so the template's initialisation already finds
  // the numbers and the prompts. Moving the base call up would let it run without them.
  void AbstractPracticeInit() override {
    _nums = numbersFrom(11, 20);
    _tipTexts = wording::practiceA;
    AbstractPT6::AbstractPracticeInit();
  }

  static constexpr PracticeFiles files{29, Practice::A};
};

/// The group with that many animals.
class PracticeBUI final : public AbstractPT18 {
  // Queues the same numbers as PracticeAUI, 1 to 10 and then 20, but passes its texts and numbers
  // on through overrides instead of fields.
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    PracticeFiles::queueNumbers(*_loader, numbersFrom(1, 10));
    PracticeFiles::queueNumbers(*_loader, {20});
    AbstractPT18::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceB; }
  // A list of lists, returned by value, so the caller gets its own copy.
  std::vector<std::vector<int>> nums() const override { return wording::groupSizes; }

  static constexpr PracticeFiles files{29, Practice::B};
};

/// The animal of that height.
class PracticeCUI final : public AbstractPT18 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    // Here 20 is not queued, unlike in the other two practices.
    PracticeFiles::queueNumbers(*_loader, numbersFrom(1, 10));
    AbstractPT18::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceC; }
  std::vector<std::vector<int>> nums() const override { return wording::heights; }

  static constexpr PracticeFiles files{29, Practice::C};
};

}  // namespace course29

template <>
Ptr<ICreator> creatorOf<29>() {
  using namespace course29;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(29);
}

}  // namespace app::module_Math::GamemodelUI::courses
