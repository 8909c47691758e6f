// Which picture goes on with the pattern? The solution shows after the choice.
#pragma once

#include "app/module_Math/logicModule/logicGames/AbstractLogicGame.h"

namespace app::module_Math::logicModule::logicGames::logicGame1 {

class LogicGameUI final : public AbstractLogicGame {
 public:
  static constexpr GameFacts facts = factsOf(1);
  explicit LogicGameUI(int level) : AbstractLogicGame(facts, level) {}

 private:
  void AbstractPracticeInit() override;
  void AbstractPracticeStart() override;
  void AbstractClickEvent(PointerEvent& event) override;
};

}  // namespace app::module_Math::logicModule::logicGames::logicGame1
