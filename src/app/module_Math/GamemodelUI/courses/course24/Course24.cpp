// Course 24: trapezoids.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT1.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT9.h"
#include "facts/module_Math/GamemodelUI/courses/course24/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course24 {

/// The trapezoid secret passage.
class PracticeAUI final : public AbstractPT9 {
  // Movie and prompt enter the queue ahead of whatever the template's AbstractAdd does, so keep
  // the base call last.
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT9::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceA.front(); }

  // As a static constexpr member it is implicitly inline and needs no definition outside the
  // class. The bodies above may use it before its declaration, because member functions are
  // compiled as if the class were complete.
  static constexpr PracticeFiles files{24, Practice::A};
};

/// The trapezoid household appliance.
class PracticeBUI final : public AbstractPT1 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  // The template asks for a single string here, so the first entry of the wording list stands for
  // the whole practice.
  std::string tipText() const override { return wording::practiceB.front(); }

  static constexpr PracticeFiles files{24, Practice::B};
};

/// The trapezoid podium.
class PracticeCUI final : public AbstractPT1 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceC.front(); }

  static constexpr PracticeFiles files{24, Practice::C};
};

}  // namespace course24

// The specialization stands outside course24 because it must be declared in a namespace that
// encloses the primary template.
template <>
Ptr<ICreator> creatorOf<24>() {
  using namespace course24;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(24);
}

}  // namespace app::module_Math::GamemodelUI::courses
