/*
 * The board's rightMC clip carries the solution: frame 1 while the round is open, frame 2 once a
 * choice has been judged, be it right or wrong.
 */
#include "app/module_Math/logicModule/logicGames/logicGame1/LogicGameUI.h"

namespace app::module_Math::logicModule::logicGames::logicGame1 {

void LogicGameUI::AbstractPracticeInit() {
  selectBoard(_ui->clip("mc"));
  addScriptToEffect(effect());
  AbstractLogicGame::AbstractPracticeInit();
}

void LogicGameUI::AbstractPracticeStart() {
  AbstractLogicGame::AbstractPracticeStart();
  _currentMC->clip("rightMC").stopAt(1);
}

void LogicGameUI::AbstractClickEvent(PointerEvent& event) {
  if (judgeButton(event)) {
    _currentMC->clip("rightMC").stopAt(2);
  }
}

}  // namespace app::module_Math::logicModule::logicGames::logicGame1
