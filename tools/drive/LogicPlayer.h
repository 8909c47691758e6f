// Plays a level of a logic game, reached by taps from the logic module.
#pragma once

#include "drive/Driver.h"
#include "facts/module_Math/logicModule/logicGames/GameFacts.h"

namespace drive {

class LogicPlayer {
 public:
  static constexpr int tangram = 3;
  static constexpr int shadows = 4;

  LogicPlayer(Driver& driver, int game, int level) : _driver(driver), _game(game), _level(level) {
    driver.open("LogicModuleUI");
    driver.tapWhenReady(concat("logicGame", game, "_btn"));
    driver.tapWhenReady(concat("level", level, "_btn"));
    driver.waitFor("time_txt");
  }

  int rounds() const { return app::module_Math::logicModule::logicGames::factsOf(_game).rounds; }
  /// The board's frame.
  int puzzle() { return _driver.get<Clip>(concat("mc", _level)).frame(); }
  DisplayObject& piece(int number) { return _driver.get(concat("dragObj", number)); }
  Point outline(int number) { return _driver.get(concat("kuang", number)).toStage({}); }

  /// By touch: the pointer is gone between the two taps.
  void carry(int number, Point to) {
    _driver.tap(piece(number));
    _driver.tapAt(to);
  }
  void answerRight() {
    if (_game != tangram) {
      _driver.tap(_game == shadows ? "rightMC" : "rightBtn");
      return;
    }
    for (int number = 1; number <= 7; ++number) {
      carry(number, outline(number));
    }
  }
  void answerWrong() { _driver.tap(_game == shadows ? "wrongMC1" : "wrongBtn"); }
  /// Until the feedback is over: the next round's way out, or the result's, can be reached.
  void waitForNext() {
    _driver.waitUntil(
        [this] { return _driver.sees("exit_btn") && _driver.reach(_driver.get("exit_btn")); });
  }

 private:
  Driver& _driver;
  int _game;
  int _level;
};

}  // namespace drive
