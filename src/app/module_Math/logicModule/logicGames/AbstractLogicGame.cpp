/*
 * Supplies what the logic games share: their movie and sounds, the choice of a board, the clock,
 * the music and the judging of right and wrong buttons. selectBoard fills _frames with one frame
 * for each round, and AbstractPracticeStart shows a random one of them. AbstractPracticeInit
 * starts the timer and the music, and practiceClear ends both.
 */
#include "app/module_Math/logicModule/logicGames/AbstractLogicGame.h"

#include <numeric>

#include "facts/com/utils/UtilRandom.h"

namespace app::module_Math::logicModule::logicGames {
namespace {

// Attached to an object by homeOf; empty until its position is first asked for.
struct Home {
  std::optional<Point> position;
};

}  // namespace

void AbstractLogicGame::AbstractAdd() {
  addScreenMovie(_facts.folder() + "/logicGame");
  addSound(concat("/logicGames/bgm", _facts.number), "bgm");
  AbstractPractice::AbstractAdd();
}

std::optional<std::string> AbstractLogicGame::getRightSoundURL() const {
  return Mark::sound("/logicGames/right");
}

std::optional<std::string> AbstractLogicGame::getWrongSoundURL() const {
  return Mark::sound("/logicGames/wrong");
}

void AbstractLogicGame::selectBoard(Container& holder) {
  // The shared pointer keeps the chosen board alive while the loop removes every level, this one
  // included; it is then added back alone.
  _currentMC = share(holder.clip(concat("mc", _level)));
  for (int level = 1; level <= _facts.levels; ++level) {
    holder.removeChild(holder.child(concat("mc", level)));
  }
  holder.addChild(_currentMC);
  _totalRoundNum = _facts.rounds;
  _frames.resize(_facts.rounds);
  // The frames are numbered from 1, so 4 rounds give 1, 2, 3, 4.
  std::iota(_frames.begin(), _frames.end(), 1);
}

void AbstractLogicGame::AbstractPracticeInit() {
  _ui->text("score_txt").setText("0分");
  _s = 0;
  showClock();
  _time.emplace(1000);
  addEvent(*_time, Timer::tick, [this] {
    ++_s;
    showClock();
  });
  _time->start();
  _bgm = SoundUnit(_loader->getSound("bgm"));
  _bgm.play(0, forever);
}

void AbstractLogicGame::AbstractPracticeStart() {
  _currentMC->stopAt(UtilHelp::takeRandom(_frames));
}

void AbstractLogicGame::practiceClear() {
  // Destroying the timer ends the ticks that advance _s.
  _time.reset();
  _bgm.stop();
}

bool AbstractLogicGame::judgeButton(const PointerEvent& event) {
  const std::string& name = event.object().name();
  // False tells the caller that the click was on neither button and is still unhandled.
  if (name != "rightBtn" && name != "wrongBtn") {
    return false;
  }
  judge(name == "rightBtn", effect());
  return true;
}

Point AbstractLogicGame::homeOf(DisplayObject& object) {
  auto& home = object.attached<Home>().position;
  // The first call fixes the home, so it has to come before the object is moved. Asked at (100,
  // 50) and then moved to (300, 80), the object still has its home at (100, 50).
  home = home.value_or(object.position());
  return *home;
}

// Writes the score; the time itself is left to showClock.
void AbstractLogicGame::showTime(int score) {
  _ui->text("score_txt").setText(concat(score));
}

void AbstractLogicGame::showClock() {
  _ui->text("time_txt").setText(UtilHelp::timeConversion(_s));
}

}  // namespace app::module_Math::logicModule::logicGames
