// Course 43: reading a clock.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT1.h"
#include "facts/module_Math/GamemodelUI/courses/course43/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course43 {

/// The time on the clock.
class PracticeAUI final : public AbstractPT1 {
  // Which answer is right is not decided here: AbstractPT1 judges by the `rightBtn` and `wrongBtn`
  // of the scene, so a new clock face is a matter of the movie and not of this class.
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceA.front(); }

  static constexpr PracticeFiles files{43, Practice::A};
};

/// The lesson that is due.
class PracticeBUI final : public AbstractPT1 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  // Read during the practice's init, before the first scene is drawn, and not again for later
  // rounds.
  std::string tipText() const override { return wording::practiceB.front(); }

  static constexpr PracticeFiles files{43, Practice::B};
};

/// The picture that matches the clock.
class PracticeCUI final : public AbstractPT1 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceC.front(); }

  static constexpr PracticeFiles files{43, Practice::C};
};

}  // namespace course43

// A full specialization must be declared before any use that would instantiate the general
// template for 43, and it may be defined only once in the program.
template <>
Ptr<ICreator> creatorOf<43>() {
  using namespace course43;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(43);
}

}  // namespace app::module_Math::GamemodelUI::courses
