/*
 * Three events of the running game drive the menu, and all of them are held in _gameEvents so that
 * one reset drops them together. On completion the result window takes over. Its answer either
 * restarts the same game object or clears it and returns through gameExit, the path the game's own
 * exit also takes.
 */
#include "app/module_Math/logicModule/logicGames/AbstractLogicGameMenu.h"

#include "app/com/utils/UtilHelp.h"
#include "app/module_Math/logicModule/logicGames/LogicGameOver_ui.h"

namespace app::module_Math::logicModule::logicGames {

using com::event::UIEvent;

void AbstractLogicGameMenu::AbstractControl() {
  addEvent(_ui->child("exit_btn"), events::click, &AbstractLogicGameMenu::exitGameMenu);
  addEvent(*_ui, events::click, &AbstractLogicGameMenu::onClick);
}

// The cast is unchecked, so _newModule must hold a live AbstractLogicGame whenever this is called.
Ptr<AbstractLogicGame> AbstractLogicGameMenu::game() const {
  return std::static_pointer_cast<AbstractLogicGame>(_newModule.lock());
}

void AbstractLogicGameMenu::addModuleEvent() {
  game()->on(UIEvent::MODULE_INTO_STAGE, _gameEvents, [this] { gameIntoStage(); });
  game()->on(UIEvent::MODULE_EXIT, _gameEvents, [this] { gameExit(); });
  game()->on(UIEvent::MODULE_COMPLETE, _gameEvents, [this](Event& event) { gameComplete(event); });
}

void AbstractLogicGameMenu::gameExit() {
  clearedModuleEvent();
  show();
}

void AbstractLogicGameMenu::gameComplete(Event& event) {
  // The event must carry a PracticeResult, or the cast throws. The time is not part of it and is
  // read from the game.
  const auto result = std::any_cast<GamemodelUI::courses::PracticeResult>(event.data);
  const auto popup =
      launch<LogicGameOver_ui>(UtilHelp::timeConversion(game()->s()), concat(result.score));
  for (const auto type : {LogicGameOver_ui::BTN_CLOSE, LogicGameOver_ui::BTN_PLAYAGAIN}) {
    addEvent(*popup, type, &AbstractLogicGameMenu::gameOver_ui_event);
  }
}

void AbstractLogicGameMenu::gameOver_ui_event(Event& event) {
  UtilHelp::clearGlobalBitmap();
  if (event.type == LogicGameOver_ui::BTN_PLAYAGAIN.name) {
    game()->again();
  } else {
    game()->moduleCleared();
    gameExit();
  }
}

}  // namespace app::module_Math::logicModule::logicGames
