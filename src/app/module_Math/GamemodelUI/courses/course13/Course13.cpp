// Course 13: left and right.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT5.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/FourPrompts.h"
#include "facts/module_Math/GamemodelUI/courses/course13/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course13 {

/// To the right or to the left of a house or a tree.
class PracticeAUI final : public FourPrompts {
 public:
  PracticeAUI()
      : FourPrompts({13, Practice::A, PracticeFiles::Binding::Crosswise}, wording::practiceA) {}

 private:
  void AbstractPracticeStart() override {
    drawFrameWithItsPrompt();
    addScriptToEffect(scene().clip("effect"));
  }
  void AbstractClickEvent(PointerEvent& event) override {
    answer(rightOrWrongButton(event.object()), scene().clip("effect"));
  }
};

/// To the right or to the left of the puppy.
class PracticeBUI final : public AbstractPT5 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    AbstractPT5::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceB; }

  static constexpr PracticeFiles files{13, Practice::B, PracticeFiles::Binding::Crosswise};
};

/// To the right or to the left of 豆豆.
class PracticeCUI final : public AbstractPT5 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    AbstractPT5::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceC; }

  static constexpr PracticeFiles files{13, Practice::C, PracticeFiles::Binding::Crosswise};
};

}  // namespace course13

template <>
Ptr<ICreator> creatorOf<13>() {
  using namespace course13;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(13);
}

}  // namespace app::module_Math::GamemodelUI::courses
