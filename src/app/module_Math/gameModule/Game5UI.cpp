/*
 * Sets a target sum for a board of 7 by 8 blocks and lets the controller collect clicks until a
 * group meets it. The controller's NEXTLEVEL reaches onGroup(), which adds the score, draws the
 * next target from the blocks left and restarts the time clip. The game ends when no block is left
 * or the time clip reaches timeEnd.
 */
#include "app/module_Math/gameModule/Game5UI.h"

#include <set>

#include "app/com/conf/Global.h"
#include "app/com/event/UIEvent.h"
#include "app/core/UIEvent.h"
#include "facts/com/utils/UtilRandom.h"
#include "platform/base/Random.h"

namespace app::module_Math::gameModule {
namespace {

using com::event::UIEvent;

constexpr int rows = 7, columns = 8;
constexpr int timeStart = 2, timeEnd = 900;
constexpr int mostBlocksOfTarget = 5;
constexpr int largestTarget = 40;

}  // namespace

void Game5UI::AbstractAdd() {
  queueFiles(5, {"right"}, "/gameModule/game5/time");
}

void Game5UI::AbstractGameInit() {
  _id = 1005;
  for (int index = 0; index < rows * columns; ++index) {
    // Index 10 is row 1, column 2, and so the clip "k12_mc".
    _controller.addBlock(_ui->clip(concat('k', index / columns, index % columns, "_mc")));
  }
  setScores(0);
  _ui->text("num_txt").setText("");
  _controller.msg.on(UIEvent::NEXTLEVEL, *this, &Game5UI::onGroup);
  _controller.msg.on(UIEvent::ANSWER_RIGHT, *this, [this] { _rightSound.play(); });
  // Going to the background silences the tick, while the time clip runs on.
  addEvent(Global().MainStage, core::UIEvent::SYS_ACTIVATE, &Game5UI::resumeTick);
}

void Game5UI::resumeTick() {
  if (_ui->clip("h_mc").isPlaying()) {
    // Stopped first, so that two loops of the tick do not overlap.
    _timeSound.stop();
    _timeSound.play(0, forever);
  }
}

void Game5UI::AbstractGameStart() {
  _xAry = _controller.xAry();
  randomGetAnswer();
  Clip* timeClip = &_ui->clip("h_mc");
  timeClip->on(UIEvent::MODULE_COMPLETE, _game, [this] { finishGame(); });
  timeClip->setFrameScript(timeEnd, _game, [timeClip] {
    timeClip->stop();
    timeClip->raise(UIEvent::MODULE_COMPLETE);
  });
  timeClip->playFrom(timeStart);
  AbstractGameContinue();
}

void Game5UI::AbstractGameSuspend() {
  _controller.stopMovement();
  _ui->clip("h_mc").stop();
  _timeSound.stop();
}

void Game5UI::AbstractGameContinue() {
  _controller.startMovement();
  _ui->clip("h_mc").play();
  _timeSound.play(0, forever);
}

void Game5UI::AbstractGameAgain() {
  // Comes before AbstractGameStart(), which copies the blocks in play and draws the target from
  // their new numbers.
  _controller.reset();
  setScores(0);
  AbstractGameStart();
}

void Game5UI::AbstractGameOver() {
  AbstractGameSuspend();
  _ui->text("num_txt").setText("");
  fasong();
}

void Game5UI::AbstractGameCleared() {
  // These pointers go before the controller destroys the blocks behind them.
  _xAry.clear();
  _controller.clear();
}

void Game5UI::onGroup(Event& event) {
  const auto& group = std::any_cast<const Controller::Group&>(event.data);
  setScores(_scores + group.scores);
  if (group.xAry.empty()) {
    finishGame();
    return;
  }
  _xAry = group.xAry;
  randomGetAnswer();
  _ui->clip("h_mc").playFrom(timeStart);
}

void Game5UI::randomGetAnswer() {
  int count = std::min(static_cast<int>(_xAry.size()), mostBlocksOfTarget);
  int target = 0;
  do {
    // Blocks run from 1 to 9, so only five of them can pass the limit: five nines make 45, four
    // make 36. Each retry draws between 1 and the last count, which never grows. The list must not
    // be empty, and onGroup() ends the game before that can happen.
    count = UtilHelp::getRounded(count, 1);
    target = randomGetSum(count);
  } while (target > largestTarget);
  _ui->text("num_txt").setNumber(target);
  _controller.rightAnswer(target);
}

int Game5UI::randomGetSum(int count) const {
  std::set<long> picked;
  int sum = 0;
  while (std::ssize(picked) < count) {
    // Stays within the list: for 56 blocks the value runs from -0.4 to just under 55.4, which
    // rounds to 0 to 55.
    const long index = std::lround(randomFraction() * (_xAry.size() - 0.2) - 0.4);
    // A block drawn twice adds nothing and the loop tries again, so count must not exceed the
    // number of blocks.
    sum += picked.insert(index).second ? _xAry[index]->number() : 0;
  }
  return sum;
}

}  // namespace app::module_Math::gameModule
