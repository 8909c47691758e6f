// Course 31: adding and taking away within 10.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT13.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT14.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course31 {

// The upper limit that all three practices return from numMax. Changing it alters the whole
// course, so a different bound for one practice needs its own value there.
constexpr int limit = 10;

/// Three balloons.
class PracticeAUI final : public AbstractPT13 {
  // Runs the practice's own queueing before the template's. No text override is needed in this
  // class, which is why the file includes no wording header.
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueCoursePrompt(*_loader);
    AbstractPT13::AbstractAdd();
  }
  int numMax() const override { return limit; }

  static constexpr PracticeFiles files{31, Practice::A};
};

/// Three fish.
class PracticeBUI final : public AbstractPT13 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueCoursePrompt(*_loader);
    AbstractPT13::AbstractAdd();
  }
  int numMax() const override { return limit; }

  // The letter B is the only thing in the code that separates this class from PracticeAUI, so a
  // copied A would make both queue from the same value.
  static constexpr PracticeFiles files{31, Practice::B};
};

/// A rabbit and three baskets.
class PracticeCUI final : public AbstractPT14 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueCoursePrompt(*_loader);
    AbstractPT14::AbstractAdd();
  }
  int numMax() const override { return limit; }

  static constexpr PracticeFiles files{31, Practice::C};
};

}  // namespace course31

// A full specialization is an ordinary function, not implicitly inline, so its definition belongs
// in one source file and not in a header.
template <>
Ptr<ICreator> creatorOf<31>() {
  using namespace course31;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(31);
}

}  // namespace app::module_Math::GamemodelUI::courses
