// Course 19: ordering by thickness, weight and depth.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT1.h"
#include "facts/module_Math/GamemodelUI/courses/course19/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course19 {

/// From slender to stout.
class PracticeAUI final : public AbstractPT1 {
  // Queues this practice's own movie and prompt, then passes control to the base, which the
  // override would otherwise cut off.
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  // Takes the first text only, so the wording must hold at least one.
  std::string tipText() const override { return wording::practiceA.front(); }

  // The binding is left at its default, which has no effect here since no numbered prompt is
  // queued.
  static constexpr PracticeFiles files{19, Practice::A};
};

/// From light to heavy.
class PracticeBUI final : public AbstractPT1 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceB.front(); }

  static constexpr PracticeFiles files{19, Practice::B};
};

/// From thin to thick.
class PracticeCUI final : public AbstractPT1 {
  // Same steps as the two practices above; only `files` and the text differ, so a change to the
  // loading order belongs in all three.
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceC.front(); }

  static constexpr PracticeFiles files{19, Practice::C};
};

}  // namespace course19

// Selected at compile time by the course number.
template <>
Ptr<ICreator> creatorOf<19>() {
  using namespace course19;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(19);
}

}  // namespace app::module_Math::GamemodelUI::courses
