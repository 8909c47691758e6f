// Which group is the one in the frame? On level 2 the things in the frame spin and bounce.
#pragma once

#include "app/module_Math/logicModule/logicGames/AbstractLogicGame.h"

namespace app::module_Math::logicModule::logicGames::logicGame2 {

class LogicGameUI final : public AbstractLogicGame {
 public:
  static constexpr GameFacts facts = factsOf(2);
  explicit LogicGameUI(int level) : AbstractLogicGame(facts, level) {}

 private:
  void AbstractPracticeInit() override;
  void AbstractPracticeStart() override;
  void AbstractClickEvent(PointerEvent& event) override { judgeButton(event); }
  void rollObjects();
};

}  // namespace app::module_Math::logicModule::logicGames::logicGame2
