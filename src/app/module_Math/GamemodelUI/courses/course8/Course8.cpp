// Course 8: squares.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT1.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/SceneJudgement.h"
#include "facts/module_Math/GamemodelUI/courses/course8/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course8 {

/// The square stone.
class PracticeAUI final : public AbstractPT1 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    // The base step runs after both files are in the queue; keep it last when a further file is
    // added.
    AbstractPT1::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceA.front(); }

  static constexpr PracticeFiles files{8, Practice::A};
};

/// The square tread.
class PracticeBUI final : public SceneJudgement {
 public:
  // The constructor call takes the place of the AbstractAdd and tipText overrides seen in the
  // other two practices. In the options, `reward` must stay after `feedback`, as designated
  // initializers follow the order of declaration.
  PracticeBUI()
      : SceneJudgement({8, Practice::B}, wording::practiceB,
                       {.feedback = FeedbackClips::InScene, .reward = 2}) {}
};

/// The square portrait.
class PracticeCUI final : public AbstractPT1 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceC.front(); }

  // Has to name C, as a copy of the first practice's line would queue that one's movie and prompt.
  static constexpr PracticeFiles files{8, Practice::C};
};

}  // namespace course8

template <>
Ptr<ICreator> creatorOf<8>() {
  using namespace course8;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(8);
}

}  // namespace app::module_Math::GamemodelUI::courses
