// Which picture fits the shadow? The chosen one flies to it. Level 1 pulses, level 2 turns.
#pragma once

#include "app/module_Math/logicModule/logicGames/AbstractLogicGame.h"

namespace app::module_Math::logicModule::logicGames::logicGame4 {

class LogicGameUI final : public AbstractLogicGame {
 public:
  static constexpr GameFacts facts = factsOf(4);
  explicit LogicGameUI(int level) : AbstractLogicGame(facts, level) {}

 private:
  void AbstractPracticeInit() override;
  void AbstractPracticeStart() override;
  void AbstractClickEvent(PointerEvent& event) override;

  void arrive(DisplayObject& choice);
  void pulse();
  void turn();

  /// What the pulse adds on each frame.
  double _scale = -0.03;
  Scope _flight{*this};
};

}  // namespace app::module_Math::logicModule::logicGames::logicGame4
