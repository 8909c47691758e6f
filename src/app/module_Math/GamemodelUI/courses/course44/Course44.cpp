// Course 44: positions.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT17.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/FourPrompts.h"
#include "facts/module_Math/GamemodelUI/courses/course44/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course44 {

/// The room with a floor and a number. Whichever room is pressed opens.
class PracticeAUI final : public FourPrompts {
 public:
  PracticeAUI() : FourPrompts({44, Practice::A}, wording::practiceA) {}

 private:
  // The rooms are shut after the new scene is drawn, so that the loop works on the clips of this
  // round's scene. Each scene needs all of "mc1" to "mc8".
  void AbstractPracticeStart() override {
    addScriptToEffect(effect());
    drawFrameWithItsPrompt();
    for (int room = 1; room <= roomCount; ++room) {
      scene().clip(concat("mc", room)).stopAt(1);
    }
  }
  void AbstractClickEvent(PointerEvent& event) override {
    // The condition asks whether there is a verdict, not whether it is right. A wrong press gives
    // a verdict that holds false, so it is judged and its room opens too; a press without a
    // verdict does nothing.
    if (const Verdict verdict = rightOrWrongButton(event.object())) {
      judge(*verdict, effect());
      // Frame 1 is the shut room set at the start of the round, so the opening plays from frame 2.
      holderOf(event.object()).playFrom(2);
    }
  }

  static constexpr int roomCount = 8;
};

/// The fruit in a row and a column.
class PracticeBUI final : public AbstractPT17 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    // The count must stay in step with the entries of wording::practiceB, which tipTexts() passes
    // on whole.
    files.queueNumberedPrompts(*_loader, 4);
    AbstractPT17::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceB; }

  static constexpr PracticeFiles files{44, Practice::B};
};

/// The animal in a row and a column.
class PracticeCUI final : public AbstractPT17 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueNumberedPrompts(*_loader, 4);
    AbstractPT17::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceC; }

  static constexpr PracticeFiles files{44, Practice::C};
};

}  // namespace course44

template <>
Ptr<ICreator> creatorOf<44>() {
  using namespace course44;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(44);
}

}  // namespace app::module_Math::GamemodelUI::courses
