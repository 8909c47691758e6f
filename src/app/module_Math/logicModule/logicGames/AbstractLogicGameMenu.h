// The base of the level menus. It hosts the game that was chosen, hides while that runs, and offers
// the result when it is complete.
#pragma once

#include "app/module_Math/logicModule/logicGames/AbstractLogicGame.h"

namespace app::module_Math::logicModule::logicGames {

class AbstractLogicGameMenu : public core::Math_core::AbstractGUI {
 public:
  using AbstractGUI::AbstractGUI;

 protected:
  virtual void onClick(PointerEvent&) {}
  /// Listens to the game in `_newModule`.
  void addModuleEvent();

 private:
  void AbstractControl() final;
  Ptr<AbstractLogicGame> game() const;
  void exitGameMenu() { exit(); }
  void gameIntoStage() { hide(); }
  void gameExit();
  void gameComplete(Event& event);
  void gameOver_ui_event(Event& event);
  void clearedModuleEvent() { _gameEvents.reset(); }

  Scope _gameEvents{*this};
};

}  // namespace app::module_Math::logicModule::logicGames
