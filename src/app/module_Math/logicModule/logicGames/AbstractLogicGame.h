// The base of the logic games: a practice with a clock, a score and music, whose rounds are the
// frames of the level's board in random order.
#pragma once

#include "app/module_Math/GamemodelUI/courses/AbstractPractice.h"
#include "facts/module_Math/logicModule/logicGames/GameFacts.h"

namespace app::module_Math::logicModule::logicGames {

class AbstractLogicGame : public GamemodelUI::courses::AbstractPractice {
 public:
  /// The whole seconds of the run.
  unsigned s() const { return _s; }

 protected:
  AbstractLogicGame(GameFacts facts, int level) : _level(level), _facts(facts) {}

  void AbstractAdd() override;
  std::optional<std::string> getRightSoundURL() const override;
  std::optional<std::string> getWrongSoundURL() const override;
  /// Starts the clock and the music; an override selects its board first and calls this last.
  void AbstractPracticeInit() override;
  /// Draws the round's puzzle; an override calls this first.
  void AbstractPracticeStart() override;
  void practiceClear() override;

  /// Leaves only the level's board in `holder`, and fills the pool with its frames.
  void selectBoard(Container& holder);
  /// Gives the feedback to a click on "rightBtn" or "wrongBtn"; false for any other.
  bool judgeButton(const PointerEvent& event);
  Clip& effect() const { return _ui->clip("effect"); }
  /// Where the object stood when this was first asked.
  static Point homeOf(DisplayObject& object);

  int _level;
  Ptr<Clip> _currentMC;
  SoundUnit _bgm;

 private:
  void showTime(int score) final;
  void showClock();

  GameFacts _facts;
  std::optional<Timer> _time;
  unsigned _s = 0;
};

}  // namespace app::module_Math::logicModule::logicGames
