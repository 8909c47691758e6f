// Game 5: pick blocks whose numbers add up to the target, before the time clip runs out.
#pragma once

#include "app/module_Math/gameModule/AbstractGame.h"
#include "app/module_Math/gameModule/Controller.h"

namespace app::module_Math::gameModule {

class Game5UI final : public AbstractGame {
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

  void resumeTick();
  void onGroup(Event& event);
  void randomGetAnswer();
  int randomGetSum(int count) const;

  Controller _controller;
  /// The blocks from which the next target is drawn.
  Controller::Blocks _xAry;
};

}  // namespace app::module_Math::gameModule
