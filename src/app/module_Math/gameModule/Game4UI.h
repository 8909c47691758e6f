// Game 4: drag the digit that fills the gap of a sum or a difference.
#pragma once

#include "app/module_Math/gameModule/AbstractGame.h"
#include "app/module_Math/gameModule/Digit.h"

namespace app::module_Math::gameModule {

class Game4UI final : public AbstractGame {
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
  void AbstractGameCleared() override;

  Clip& tile(int digit) const;
  void showEquation(bool visible);
  void randomSetEquation();
  void onTest(Clip& dropped);
  void nextEquation();

  int _rightAnswer = 0;
  /// The number clip that is the gap.
  Ptr<Clip> _fo;
  std::vector<std::unique_ptr<Digit>> _ary;
};

}  // namespace app::module_Math::gameModule
