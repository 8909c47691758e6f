// Course 23: ovals.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT1.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/SceneJudgement.h"
#include "facts/module_Math/GamemodelUI/courses/course23/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course23 {

/// The oval bed for the little turtle.
class PracticeAUI final : public SceneJudgement {
 public:
  // Differs from the scene practice of course 22 in its feedback option, which is per verdict here
  // instead of per choice. Course number and practice letter go to the base class, so this class
  // needs no files member.
  PracticeAUI()
      : SceneJudgement({23, Practice::A}, wording::practiceA,
                       {.feedback = FeedbackClips::PerVerdict}) {}
};

/// The clothes with an oval print.
class PracticeBUI final : public AbstractPT1 {
  // The override is private, yet a virtual call through the base class still reaches it. The
  // closing base call keeps the template's own additions.
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceB.front(); }

  static constexpr PracticeFiles files{23, Practice::B};
};

/// The oval ornament.
class PracticeCUI final : public AbstractPT1 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceC.front(); }

  // The letter must differ from the one in PracticeBUI, as the two classes are otherwise alike
  // except for their wording.
  static constexpr PracticeFiles files{23, Practice::C};
};

}  // namespace course23

template <>
Ptr<ICreator> creatorOf<23>() {
  using namespace course23;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(23);
}

}  // namespace app::module_Math::GamemodelUI::courses
