// Game 1: pick the operator that completes an equation.
#pragma once

#include "app/module_Math/gameModule/AbstractGame.h"
#include "app/module_Math/gameModule/GameQuestions.h"

namespace app::module_Math::gameModule {

class Game1UI final : public AbstractGame {
 public:
  using AbstractGame::AbstractGame;

  /// The buttons of every operator that makes the equation true, the one it was drawn with first.
  static std::vector<std::string> rightButtonsOf(const GeneratedQuestion& equation);

 private:
  void AbstractAdd() override;
  void AbstractGameInit() override;
  void AbstractGameStart() override;
  void AbstractGameSuspend() override;
  void AbstractGameContinue() override;
  void AbstractGameAgain() override;
  void AbstractGameOver() override;

  void randomQuestion();
  void onPad(PointerEvent& event);
  void nextQuestion();

  std::vector<std::string> _rightButton;
};

}  // namespace app::module_Math::gameModule
