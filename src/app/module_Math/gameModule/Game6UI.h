// Game 6: steer a falling number onto the boy whose question it answers.
#pragma once

#include "app/module_Math/gameModule/AbstractGame.h"
#include "app/module_Math/gameModule/Answer.h"

namespace app::module_Math::gameModule {

class Game6UI final : public AbstractGame {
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

  void getTopic();
  void onLanding(Event& event);
  void onUpData();
  void hideBubbles();

  std::optional<Answer> _answer;
  /// The boy of the last landing.
  Ptr<Clip> _fo;
};

}  // namespace app::module_Math::gameModule
