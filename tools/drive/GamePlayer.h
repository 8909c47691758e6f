// Plays a game of the park as a child would: it reads the board, and taps, drags and types.
#pragma once

#include "drive/Driver.h"
#include "platform/base/Text.h"

namespace drive {

class GamePlayer {
 public:
  enum class Try { Right, Wrong };

  /// Enters the game from the park, which it opens if need be, and waits at the start panel.
  GamePlayer(Driver& driver, int game);

  Movie& board() const { return *_board; }
  /// Taps a button of the board, such as "zttc_mc/return_btn", as soon as it can be reached.
  void tap(const std::string& path) { _driver.tapWhenReady(concat(_board->name(), '/', path)); }
  int number(std::string_view field) const;
  bool isOver() const { return _board->child("gameOver_mc").isOnStage(); }
  void waitForEnd();

  /// Waits for a question and answers it. Gives the points that the rules promise for that: none
  /// for a wrong try, and none when the game has ended first.
  int answer(Try attempt = Try::Right);

  /// The result of a question such as "3×4=?".
  static int solve(std::string_view question);
  /// The board's unnamed cast: every "prey" or "bubble".
  std::vector<Container*> all(std::string_view name) const;

 private:
  /// False when the game has ended first.
  bool await(const std::function<bool()>& condition);

  int pickOperator(bool rightly);
  int shootPrey(bool rightly);
  int typeSum(bool rightly);
  int dragDigit(bool rightly);
  int pickBlocks(bool rightly);
  int steerNumber(bool rightly);
  int burstBubble(bool rightly);

  Driver& _driver;
  int _game;
  Ptr<Movie> _board;
};

}  // namespace drive
