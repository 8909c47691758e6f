// The tangram. One click picks a piece up, the next puts it down; there is no wrong answer.
#pragma once

#include "app/module_Math/logicModule/logicGames/AbstractLogicGame.h"

namespace app::module_Math::logicModule::logicGames::logicGame3 {

class LogicGameUI final : public AbstractLogicGame {
 public:
  static constexpr GameFacts facts = factsOf(3);
  explicit LogicGameUI(int level) : AbstractLogicGame(facts, level) {}

 private:
  void AbstractPracticeInit() override;
  void AbstractPracticeStart() override;
  void AbstractClickEvent(PointerEvent& event) override;
  void practiceClear() override;
  std::optional<std::string> getRightSoundURL() const override;

  Clip& container() const { return _currentMC->clip("container"); }
  void pickUp(DisplayObject& piece, Point pointer);
  void putDown();

  static constexpr int _totalDragNum = 7;
  int _currentDragNum = 0;
  Ptr<DisplayObject> _currentDragObj;
};

}  // namespace app::module_Math::logicModule::logicGames::logicGame3
