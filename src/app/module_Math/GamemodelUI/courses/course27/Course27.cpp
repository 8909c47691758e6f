// Course 27: the four compass directions.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/FourPrompts.h"
#include "facts/module_Math/GamemodelUI/courses/course27/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course27 {

/// The square in which the gem lies. Its box opens after a right answer.
class PracticeAUI final : public FourPrompts {
 public:
  PracticeAUI() : FourPrompts({27, Practice::A}, wording::practiceA, SoundIds::TipSounds) {}

 private:
  void AbstractPracticeStart() override {
    addScriptToEffect(effect());
    drawPrompt();
    scene().stopAt(_index + 1);
    scene().clip("bh").stopAt(1);
  }
  void AbstractClickEvent(PointerEvent& event) override {
    const bool isRight = event.object().name() == "rightBtn";
    if (isRight) {
      scene().clip("bh").playFrom(2);
    }
    answer(anyButton(event.object(), isRight), effect());
  }
};

/// The animal north, south, west or east of the piglet.
class PracticeBUI final : public FourPrompts {
 public:
  PracticeBUI() : FourPrompts({27, Practice::B}, wording::practiceB, SoundIds::TipSounds) {}

 private:
  void AbstractPracticeStart() override {
    drawFrameWithItsPrompt();
    addScriptToEffect(scene().clip("effect"));
  }
  void AbstractClickEvent(PointerEvent& event) override {
    answer(compassButton(event.object()), scene().clip("effect"));
  }
};

/// The house north, south, west or east of the school.
class PracticeCUI final : public FourPrompts {
 public:
  PracticeCUI() : FourPrompts({27, Practice::C}, wording::practiceC, SoundIds::TipSounds) {}

 private:
  void AbstractPracticeStart() override {
    addScriptToEffect(effect());
    drawPrompt();
  }
  void AbstractClickEvent(PointerEvent& event) override {
    answer(compassButton(event.object()), effect());
  }
};

}  // namespace course27

template <>
Ptr<ICreator> creatorOf<27>() {
  using namespace course27;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(27);
}

}  // namespace app::module_Math::GamemodelUI::courses
