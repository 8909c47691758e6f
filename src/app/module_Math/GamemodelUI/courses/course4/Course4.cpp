// Course 4: ordering by size, length and height.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT1.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/SceneJudgement.h"
#include "facts/module_Math/GamemodelUI/courses/course4/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course4 {

/// Mushrooms from large to small.
class PracticeAUI final : public AbstractPT1 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  // The first entry is enough, since AbstractPT1 announces one prompt for all four of its rounds.
  // An empty wording would leave front() with nothing to return.
  std::string tipText() const override { return wording::practiceA.front(); }

  static constexpr PracticeFiles files{4, Practice::A};
};

/// Vehicles from short to long.
class PracticeBUI final : public AbstractPT1 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceB.front(); }

  static constexpr PracticeFiles files{4, Practice::B};
};

/// Animals from tall to short.
class PracticeCUI final : public SceneJudgement {
 public:
  // This practice has no AbstractAdd of its own: files, the whole wording and the options go to
  // the SceneJudgement constructor instead. Options that are not named keep their defaults, and
  // those that are named must follow the order in which the options type declares them.
  PracticeCUI()
      : SceneJudgement({4, Practice::C}, wording::practiceC,
                       {.feedback = FeedbackClips::PerChoice, .onlookers = {"people"}}) {}
};

}  // namespace course4

template <>
Ptr<ICreator> creatorOf<4>() {
  using namespace course4;
  // The practices may have different bases, as the third has here.
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(4);
}

}  // namespace app::module_Math::GamemodelUI::courses
