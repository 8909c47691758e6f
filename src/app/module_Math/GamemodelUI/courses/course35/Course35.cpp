// Course 35: the money unit yuan.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT15.h"
#include "facts/module_Math/GamemodelUI/courses/course35/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course35 {

/// The money that makes an amount.
class PracticeAUI final : public AbstractPT15 {
  // All three practices of this course share this pattern: movie, four numbered prompts, then the
  // template's AbstractAdd. They differ only in practice letter and wording.
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueNumberedPrompts(*_loader, 4);
    AbstractPT15::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceA; }

  // Holds the course number and letter from which the queue calls above work, fixed at compile
  // time.
  static constexpr PracticeFiles files{35, Practice::A};
};

/// The model of a price.
class PracticeBUI final : public AbstractPT15 {
  // The loader must already exist when this runs, since it is dereferenced twice before the base
  // class gets control.
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueNumberedPrompts(*_loader, 4);
    AbstractPT15::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceB; }

  static constexpr PracticeFiles files{35, Practice::B};
};

/// The banknote of a value.
class PracticeCUI final : public AbstractPT15 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueNumberedPrompts(*_loader, 4);
    AbstractPT15::AbstractAdd();
  }
  // Must return the list for C. A list of another practice would have the same type and still
  // compile.
  Prompts tipTexts() const override { return wording::practiceC; }

  static constexpr PracticeFiles files{35, Practice::C};
};

}  // namespace course35

template <>
Ptr<ICreator> creatorOf<35>() {
  using namespace course35;
  // Lists the classes in the order of their letters, A, B, C.
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(35);
}

}  // namespace app::module_Math::GamemodelUI::courses
