// Game 3: type the sum of the items shown.
#pragma once

#include "app/module_Math/gameModule/AbstractGame.h"

namespace app::module_Math::gameModule {

class Game3UI final : public AbstractGame {
 public:
  using AbstractGame::AbstractGame;

 private:
  void AbstractAdd() override;
  void AbstractGameInit() override;
  void AbstractGameStart() override;
  void AbstractGameSuspend() override;
  void AbstractGameContinue() override;
  void AbstractGameAgain() override;
  void AbstractGameOver() override;

  // Items are numbered from 1 to _totalNum.
  Clip& item(int number) const;
  // Shows items 1 to count and hides the rest, so 0 hides them all.
  void showItems(int count);
  void randomGetItems();
  void onKeypad(PointerEvent& event);
  void determine();
  void setTyped(int number);

  static constexpr int _totalNum = 6;
  // Items in the present sum: one more after each right answer, until _totalNum is reached.
  int _currentNum = 2;
  int _rightAnswer = 0;
  // Is 0 as long as nothing has been typed.
  int _currentAnswer = 0;
};

}  // namespace app::module_Math::gameModule
