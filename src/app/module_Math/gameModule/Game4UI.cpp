/*
 * Shows an equation with one number turned into a gap and lets nine digit tiles be dragged onto
 * it. A tile that is let go raises Digit::test, onTest() checks that it touches the gap and judges
 * it, and the feedback clip plays. The end of the feedback raises NEXTLEVEL, which calls
 * nextEquation(); until then the tiles ignore presses. The countdown is held only after a right
 * answer.
 */
#include "app/module_Math/gameModule/Game4UI.h"

#include "app/com/event/UIEvent.h"
#include "app/com/utils/utils_math/BitmapHitTestPlus.h"
#include "app/module_Math/gameModule/GameQuestions.h"
#include "facts/com/utils/UtilRandom.h"

namespace app::module_Math::gameModule {
namespace {

using com::event::UIEvent;

constexpr int tileCount = 9;
constexpr int gapFrame = 19;
// The frames of the feedback clip.
constexpr int wrongStart = 2, wrongEnd = 34, rightStart = 36, rightEnd = 64;

}  // namespace

void Game4UI::AbstractAdd() {
  queueFiles(4, {"right", "wrong"});
}

void Game4UI::AbstractGameInit() {
  _id = 1004;
  _ndxz = true;
  _ary.clear();
  setScores(0);
  prepareCountdown(60);
  showEquation(false);
  _ui->clip("head_mc").stopAt(1);

  Clip* feedback = &_ui->clip("dc_mc");
  feedback->stopAt(1);
  feedback->on(UIEvent::NEXTLEVEL, _game, [this] { nextEquation(); });
  for (const int frame : {wrongEnd, rightEnd}) {
    feedback->setFrameScript(frame, _game, [feedback] {
      // Without this the wrong animation, which ends at frame 34, would run on into the right one
      // from 36.
      feedback->stop();
      feedback->raise(UIEvent::NEXTLEVEL);
    });
  }
  for (int digit = 1; digit <= tileCount; ++digit) {
    Clip* clip = &tile(digit);
    // The frame doubles as the tile's value, which onTest() reads back.
    clip->stopAt(digit);
    clip->on(Digit::test, _game, [this, clip] { onTest(*clip); });
  }
}

void Game4UI::AbstractGameStart() {
  randomSetEquation();
  showEquation(true);
  for (int digit = 1; digit <= tileCount; ++digit) {
    // The tiles must be at rest here, since each Digit takes the tile's present place as its home.
    _ary.push_back(std::make_unique<Digit>(tile(digit)));
  }
  _time.start();
}

void Game4UI::AbstractGameSuspend() {
  showEquation(false);
  std::ranges::for_each(_ary, &Digit::stopMouse);
  _time.stop();
  _ui->clip("dc_mc").stop();
}

void Game4UI::AbstractGameContinue() {
  showEquation(true);
  std::ranges::for_each(_ary, &Digit::startMouse);
  _time.start();
  // Frame 1 is the rest position. Playing on from there would start the wrong animation at frame 2
  // with no answer given, and its end would bring a new equation.
  if (Clip& feedback = _ui->clip("dc_mc"); feedback.frame() != 1) {
    feedback.play();
  }
}

void Game4UI::AbstractGameAgain() {
  AbstractGameInit();
  AbstractGameStart();
}

void Game4UI::AbstractGameOver() {
  _time.stop();
  AbstractGameCleared();
  fasong();
}

void Game4UI::AbstractGameCleared() {
  std::ranges::for_each(_ary, &Digit::cleared);
}

Clip& Game4UI::tile(int digit) const {
  return _ui->clip(concat('s', digit, "_mc"));
}

void Game4UI::showEquation(bool visible) {
  for (const char* part : {"num1_mc", "num2_mc", "num3_mc", "fh_mc"}) {
    _ui->clip(part).setVisible(visible);
  }
}

void Game4UI::randomSetEquation() {
  const GeneratedQuestion equation = gapQuestion(_state());
  _ui->clip("fh_mc").stopAt(equation.operators.front() == "+" ? 1 : 2);
  std::vector<Clip*> candidates;
  for (int index = 0; index < 3; ++index) {
    Clip& number = _ui->clip(concat("num", index + 1, "_mc"));
    number.stopAt(equation.whole(index));
    // Only a number that has a tile can be the gap: in 8 + 7 = 15 that is the 8 or the 7. At least
    // one has to qualify, as the pick below is dereferenced.
    if (equation.whole(index) <= tileCount) {
      candidates.push_back(&number);
    }
  }
  _fo = share(*UtilHelp::takeRandom(candidates));
  // The frame equals the number, so it is read before the gap frame replaces it.
  _rightAnswer = _fo->frame();
  _fo->stopAt(gapFrame);
}

void Game4UI::onTest(Clip& dropped) {
  if (!BitmapHitTestPlus::complexHitTestObject(dropped, *_fo)) {
    return;
  }
  // Takes away just the press listeners; Digit::onRelease() still sends the dropped tile home
  // after this handler.
  std::ranges::for_each(_ary, &Digit::stopMovement);
  _fo->stopAt(_rightAnswer);
  const bool isRight = dropped.frame() == _rightAnswer;
  (isRight ? _rightSound : _wrongSound).play();
  _ui->clip("dc_mc").playFrom(isRight ? rightStart : wrongStart);
  _ui->text("head_mc/wb_txt").setText(isRight ? "答对了" : "答错了");
  _ui->clip("head_mc").playFrom(2);
  if (isRight) {
    holdCountdown();
    setScores(_scores + 10);
  }
}

void Game4UI::nextEquation() {
  randomSetEquation();
  _ui->clip("head_mc").stopAt(1);
  _ui->clip("dc_mc").stopAt(1);
  std::ranges::for_each(_ary, &Digit::startMovement);
  releaseCountdown();
}

}  // namespace app::module_Math::gameModule
