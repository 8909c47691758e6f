// Course 6: triangles.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/CoursePractice.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/SceneJudgement.h"
#include "facts/com/utils/UtilRandom.h"
#include "facts/module_Math/GamemodelUI/courses/course6/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course6 {

/// The blackboard draws a triangle, and then the things to choose from appear.
class PracticeAUI final : public CoursePractice {
 public:
  PracticeAUI() : CoursePractice({6, Practice::A}, wording::practiceA) {}

 private:
  void AbstractPracticeInit() override {
    prepareRounds(4);
    // Frames 2, 3, 4 and 5 give one for each of the four rounds. Frame 1 is left out because it is
    // what `btns` shows while the blackboard is still drawing. Set after prepareRounds() so that
    // this list is the one that remains.
    _frames = numbersFrom(2, 5);
    addScriptToEffect(effect());
    // By its label, so that a movie without one fails here and not in an endless wait.
    blackboard().stopAt("stop");
    // Frames count from 1 but scripts from 0: a label on frame 30 takes its script at 29.
    // stopAt("stop") has just moved the clip there, so frame() gives the label's number, and the
    // clip is then put back to frame 1.
    addScript(blackboard(), blackboard().frame() - 1, [this] { showBtns(); });
    blackboard().stopAt(1);
    announce(_prompts.front());
  }
  // Starts the drawing and leaves the choices for showBtns(), which runs when the blackboard
  // reaches its label. Nothing here rewinds the blackboard: the first round plays from frame 1, a
  // later one from where showBtns() stopped it.
  void AbstractPracticeStart() override {
    effect().removeFromParent();
    _ui->clip("btns").stopAt(1);
    blackboard().play();
  }
  void AbstractClickEvent(PointerEvent& event) override {
    answer(rightOrWrongButton(event.object()), effect());
  }

  void showBtns() {
    blackboard().stop();
    _ui->addChild(effect());
    drawFrame(_ui->clip("btns"));
  }
  Clip& blackboard() const { return _ui->clip("blackboard"); }
};

/// The triangular leaf.
class PracticeBUI final : public SceneJudgement {
 public:
  PracticeBUI() : SceneJudgement({6, Practice::B}, wording::practiceB, {.reward = "right"}) {}
};

/// The triangular cake among three, which is then served.
class PracticeCUI final : public CoursePractice {
 public:
  PracticeCUI() : CoursePractice({6, Practice::C}, wording::practiceC) {}

 private:
  void AbstractPracticeInit() override {
    prepareRounds(4);
    addScriptToEffect(effect());
    announce(_prompts.front());
  }
  void AbstractPracticeStart() override {
    // Clears away the cake served in the round before.
    _ui->clip("sw").stopAt(1);
    int triangle = 0;
    std::vector<int> cakes;
    drawUnlikeShown([&] {
      triangle = UtilHelp::getRounded(3, 1);
      // The draw can run more than once until its key differs from the one shown. Without this the
      // numbers of a rejected draw would stay in front, and the loop below would read those.
      cakes.clear();
      for (const int number : {1, 2, 3}) {
        // Frames 3 and 4 of a cake are triangular, 1 and 2 are not. With triangle at 2 the draw
        // may be {1, 4, 2}, giving the key "1 4 2".
        cakes.push_back(number == triangle ? UtilHelp::getRounded(4, 3)
                                           : UtilHelp::getRounded(2, 1));
      }
      return concat(cakes[0], ' ', cakes[1], ' ', cakes[2]);
    });
    for (const int number : {1, 2, 3}) {
      Clip& cake = _ui->clip(concat("mc", number));
      cake.stopAt(cakes.at(number - 1));
      if (number == triangle) {
        // Read after stopAt(), as it is the label of the frame now shown. `sw` needs a frame with
        // the same label.
        _rightFrameLable = cake.label();
      }
    }
  }
  void AbstractClickEvent(PointerEvent& event) override {
    const Verdict verdict = rightOrWrongButton(event.object());
    answer(verdict, effect());
    // Compared with true because a wrong answer also holds a verdict, and no cake may be served
    // for it or for a press without one.
    if (verdict == true) {
      _ui->clip("sw").stopAt(_rightFrameLable);
    }
  }

  std::string _rightFrameLable;
};

}  // namespace course6

template <>
Ptr<ICreator> creatorOf<6>() {
  using namespace course6;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(6);
}

}  // namespace app::module_Math::GamemodelUI::courses
