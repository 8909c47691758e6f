// Course 1: the numbers 1 to 5.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/CoursePractice.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/HearAndPick.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/PictureNumberPairing.h"
#include "facts/com/utils/UtilRandom.h"
#include "facts/module_Math/GamemodelUI/courses/course1/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course1 {

/// Count the shells. Each scene is also the feedback clip of its round. A scene that the movie
/// lacks, or whose number it has no button for, is left out, and another comes twice.
class PracticeAUI final : public CoursePractice {
 public:
  PracticeAUI() : CoursePractice({1, Practice::A}, wording::practiceA) {}

 private:
  void AbstractPracticeInit() override {
    prepareRounds(5);
    _scenes.clear();
    _shown = nullptr;
    const std::vector<int> answers = answerable(_frames);
    for (const int count : std::vector<int>(_frames)) {
      Clip* scene = partOf(concat("effect", count));
      if (scene) {
        scene->removeFromParent();
      }
      if (!scene || std::ranges::find(answers, count) == answers.end()) {
        std::erase(_frames, count);
        continue;
      }
      addScriptToEffect(*scene);
      _scenes[count] = share(*scene);
    }
    if (_scenes.empty()) {
      throw ContentError(concat(_ui->name(), " has none of its scenes"));
    }
    _present = _frames;
    announce(_prompts.front());
    whitenPrompt(35);
  }
  void AbstractPracticeStart() override {
    if (_shown) {
      _shown->removeFromParent();
    }
    _count = drawAgainFrom(_frames, _present);
    _shown = _scenes.at(_count);
    _ui->addChild(_shown);
  }
  void AbstractClickEvent(PointerEvent& event) override {
    if (const auto number = numberIn(event.object(), "s"); number && _shown) {
      judge(number == _count, *_shown);
    }
  }

  /// By the number of shells.
  std::map<int, Ptr<Clip>> _scenes;
  std::vector<int> _present;
  Ptr<Clip> _shown;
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
  std::optional<PictureCard> preparePicture(int number) override {
    const std::string name = concat("tp", number);
    Clip* card = partOf(name);
    if (!card) {
      return {};
    }
    const int count = drawFrame(*card);
    auto* button = partOf<DisplayObject>(concat(name, "/t", number));
    if (!button) {
      return {};
    }
    return PictureCard{count, sharedPart(concat(name, "/kuang")),
                       sharedPart(concat(name, "/gouzi")), share(*button)};
  }
};

}  // namespace course1

template <>
Ptr<ICreator> creatorOf<1>() {
  using namespace course1;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(1);
}

}  // namespace app::module_Math::GamemodelUI::courses
