// Course 36: sorting into kinds.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT16.h"
#include "facts/module_Math/GamemodelUI/courses/course36/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course36 {

/// The large or the small coconuts.
class PracticeAUI final : public AbstractPT16 {
  // Replaces the template's virtual method, so it has to call that version itself at the end. The
  // movie and prompts are queued before it.
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    // The 4 is independent of the list that tipTexts returns, and nothing in this class checks one
    // against the other.
    files.queueNumberedPrompts(*_loader, 4);
    AbstractPT16::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceA; }

  static constexpr PracticeFiles files{36, Practice::A};
};

/// The bread or the sweets.
class PracticeBUI final : public AbstractPT16 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueNumberedPrompts(*_loader, 4);
    AbstractPT16::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceB; }

  // Letter B pairs with wording::practiceB above. Change them together, or the queued files and
  // the shown texts would belong to different practices.
  static constexpr PracticeFiles files{36, Practice::B};
};

/// The animals or the plants.
class PracticeCUI final : public AbstractPT16 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueNumberedPrompts(*_loader, 4);
    AbstractPT16::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceC; }

  static constexpr PracticeFiles files{36, Practice::C};
};

}  // namespace course36

// This specialization must be declared before any use that would instantiate creatorOf for 36 from
// the primary template.
template <>
Ptr<ICreator> creatorOf<36>() {
  using namespace course36;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(36);
}

}  // namespace app::module_Math::GamemodelUI::courses
