// Game 7: type the answer of a falling bubble and press Enter to burst it.
#pragma once

#include "app/module_Math/gameModule/AbstractGame.h"
#include "app/module_Math/gameModule/Bubble.h"

namespace app::module_Math::gameModule {

class Game7UI final : public AbstractGame {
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

  TextField& input() const;
  void onKey(KeyEvent& event);
  void onMiss();

  static constexpr int _num = 10;
  std::vector<Ptr<Bubble>> _bubbles;
};

}  // namespace app::module_Math::gameModule
