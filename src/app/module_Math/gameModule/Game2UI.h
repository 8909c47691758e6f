// Game 2: shoot the prey that carries the answer.
#pragma once

#include "app/module_Math/gameModule/AbstractGame.h"
#include "app/module_Math/gameModule/GameQuestions.h"
#include "app/module_Math/gameModule/Prey.h"

namespace app::module_Math::gameModule {

class Game2UI final : public AbstractGame {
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

  void onHorn() override;

  void addPrey();
  void upDataTopicAndAnswer();
  void startAiming();
  void stopAiming();
  void aim();
  void shoot();
  void onHit(Prey& prey);
  void deletePrey(Prey& prey);

  static constexpr int _totalNum = 6;
  /// The live prey, and those that still play their "Right" animation.
  std::vector<Ptr<Prey>> _ary;
  std::vector<Ptr<Prey>> _residual;
  int _preyMade = 0;
  int _rightAnswer = 0;
  /// The next click sounds a shot. Off for a click that is still on its way up from a button.
  bool _allow = false;
  Scope _aiming{*this};
};

}  // namespace app::module_Math::gameModule
