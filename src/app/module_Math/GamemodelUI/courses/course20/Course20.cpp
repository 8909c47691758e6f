// Course 20: one-to-one matching.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT1.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/SceneJudgement.h"
#include "facts/module_Math/GamemodelUI/courses/course20/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course20 {

/// Each animal with the food it likes.
class PracticeAUI final : public AbstractPT1 {
  // The loader entries come from `files`, so the practice letter there decides which movie and
  // prompt are fetched.
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceA.front(); }

  static constexpr PracticeFiles files{20, Practice::A};
};

/// The group whose things pair off.
class PracticeBUI final : public SceneJudgement {
 public:
  // Sets only `reward`; the other options keep their defaults. Unlike its neighbours, this
  // practice passes course, letter and wording to its base constructor and has no `AbstractAdd` of
  // its own.
  PracticeBUI() : SceneJudgement({20, Practice::B}, wording::practiceB, {.reward = 2}) {}
};

/// A cap for every bottle.
class PracticeCUI final : public AbstractPT1 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  // Text and sound are chosen separately, here and in `files`, so both must name the same
  // practice.
  std::string tipText() const override { return wording::practiceC.front(); }

  static constexpr PracticeFiles files{20, Practice::C};
};

}  // namespace course20

template <>
Ptr<ICreator> creatorOf<20>() {
  using namespace course20;
  // The practices are listed in the order A, B, C, although B has a different base.
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(20);
}

}  // namespace app::module_Math::GamemodelUI::courses
