// Course 2: the numbers 6 to 10.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/CoursePractice.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/HearAndPick.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/PictureNumberPairing.h"
#include "facts/module_Math/GamemodelUI/courses/course2/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course2 {

/// Count the fish. The buttons are named after the frames, not after their numerals. A frame
/// whose button the movie lacks is left out, and another comes twice.
class PracticeAUI final : public CoursePractice {
 public:
  PracticeAUI() : CoursePractice({2, Practice::A}, wording::practiceA) {}

 private:
  void AbstractPracticeInit() override {
    prepareRounds(5);
    _effect = feedback();
    _fish = sharedPart("fish");
    _frames = _present = answerable(_frames);
    announce(_prompts.front());
  }
  void AbstractPracticeStart() override {
    _shown = drawAgainFrom(_frames, _present);
    if (_fish) {
      _fish->stopAt(_shown);
    }
  }
  void AbstractClickEvent(PointerEvent& event) override {
    if (const auto frame = numberIn(event.object(), "s")) {
      judge(frame == _shown, _effect.get());
    }
  }

  Ptr<Clip> _effect;
  Ptr<Clip> _fish;
  std::vector<int> _present;
  /// The frame of the fish that this round shows.
  int _shown = 0;
};

/// Press the stone with the number that was said.
class PracticeBUI final : public HearAndPick {
 public:
  PracticeBUI() : HearAndPick({2, Practice::B}, wording::practiceB, 6) {}

 private:
  void AbstractPracticeInit() override {
    for (const int number : _spokenNumbers) {
      if (Clip* shown = stone(number)) {
        shown->stopAt(1);
      }
    }
    HearAndPick::AbstractPracticeInit();
  }
  void onRightAnswer(int number) override {
    if (Clip* shown = stone(number)) {
      shown->play();
    }
  }
  Clip* stone(int number) { return partOf(concat('m', number)); }
};

/// Pair fixed pictures with their numbers.
class PracticeCUI final : public PictureNumberPairing {
 public:
  PracticeCUI() : PictureNumberPairing({2, Practice::C}, wording::practiceC, 6) {}

 private:
  std::optional<PictureCard> preparePicture(int number) override {
    auto* button = partOf<DisplayObject>(concat('t', number));
    if (!button) {
      return {};
    }
    return PictureCard{number, sharedPart(concat('k', number)), sharedPart(concat('g', number)),
                       share(*button)};
  }
};

}  // namespace course2

template <>
Ptr<ICreator> creatorOf<2>() {
  using namespace course2;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(2);
}

}  // namespace app::module_Math::GamemodelUI::courses
