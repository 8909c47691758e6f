// Course 1: the numbers 1 to 5.
#include "app/com/utils/UtilRandom.h"
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/course1/Wording.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/CoursePractice.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/HearAndPick.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/PictureNumberPairing.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course1 {

/// Count the shells. Each scene is also the feedback clip of its round.
class PracticeAUI final : public CoursePractice {
 public:
  PracticeAUI() : CoursePractice({1, Practice::A}, wording::practiceA) {}

 private:
  void AbstractPracticeInit() override {
    prepareRounds(5);
    for (const int count : _frames) {
      addScriptToEffect(shells(count));
      shells(count).removeFromParent();
    }
    announce(_prompts.front());
    whitenPrompt(35);
  }
  void AbstractPracticeStart() override {
    if (_currentRoundNum > 1) {
      shells(_count).removeFromParent();
    }
    _count = UtilHelp::takeRandom(_frames);
    _ui->addChild(shells(_count));
  }
  void AbstractClickEvent(PointerEvent& event) override {
    if (const auto number = numberIn(event.object(), "s")) {
      judge(number == _count, shells(_count));
    }
  }
  Clip& shells(int count) const { return _ui->clip(concat("effect", count)); }

  int _count = 0;
};

/// Press the shell with the number that was said.
class PracticeBUI final : public HearAndPick {
 public:
  PracticeBUI() : HearAndPick({1, Practice::B}, wording::practiceB, 1) {}

 private:
  void AbstractPracticeInit() override {
    HearAndPick::AbstractPracticeInit();
    whitenPrompt(35);
  }
};

/// Pair pictures, which come in a new order each time, with their numbers.
class PracticeCUI final : public PictureNumberPairing {
 public:
  PracticeCUI() : PictureNumberPairing({1, Practice::C}, wording::practiceC, 1) {}

 private:
  void AbstractPracticeInit() override {
    PictureNumberPairing::AbstractPracticeInit();
    whitenPrompt(30);
  }
  PictureCard preparePicture(int number) override {
    Clip& card = _ui->clip(concat("tp", number));
    const int count = drawFrame(card);
    return {count, share(card.clip("kuang")), share(card.clip("gouzi")),
            share(card.child(concat('t', number)))};
  }
};

}  // namespace course1

template <>
Ptr<ICreator> creatorOf<1>() {
  using namespace course1;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(1);
}

}  // namespace app::module_Math::GamemodelUI::courses
