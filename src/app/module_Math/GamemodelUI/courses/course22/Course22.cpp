// Course 22: rectangles.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT1.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT9.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/SceneJudgement.h"
#include "facts/module_Math/GamemodelUI/courses/course22/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course22 {

/// The rectangular door.
class PracticeAUI final : public AbstractPT9 {
  // Queues the movie and the one prompt first, then runs the template's own AbstractAdd, which
  // this override would otherwise replace entirely. _loader is dereferenced unchecked, so it must
  // be set by then.
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT9::AbstractAdd();
  }
  // Only the first entry of the wording is used, so the list must hold at least one.
  std::string tipText() const override { return wording::practiceA.front(); }

  static constexpr PracticeFiles files{22, Practice::A};
};

/// The rabbit with a rectangular mouth.
class PracticeBUI final : public SceneJudgement {
 public:
  // Passes the whole wording list, not just its first entry, and asks for feedback clips per
  // choice. With no AbstractAdd override here, queueing is left to the base class.
  PracticeBUI()
      : SceneJudgement({22, Practice::B}, wording::practiceB,
                       {.feedback = FeedbackClips::PerChoice}) {}
};

/// The rectangular biscuit.
class PracticeCUI final : public AbstractPT1 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceC.front(); }

  static constexpr PracticeFiles files{22, Practice::C};
};

}  // namespace course22

template <>
Ptr<ICreator> creatorOf<22>() {
  using namespace course22;
  // The type arguments run in the order A, B, C, matching the practice letters in the classes.
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(22);
}

}  // namespace app::module_Math::GamemodelUI::courses
