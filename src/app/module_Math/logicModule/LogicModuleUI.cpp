/*
 * Sends each click on the entry screen to the game or menu named by the clicked button. A launched
 * screen is kept in _newModule; leaving goes back to the main menu instead. Clicks on objects with
 * other names have no effect.
 */
#include "app/module_Math/logicModule/LogicModuleUI.h"

#include "app/Navigation.h"
#include "app/module_Math/logicModule/GuiLvUI.h"
#include "app/module_Math/logicModule/logicGames/LogicGameMenus.h"

namespace app::module_Math::logicModule {

void LogicModuleUI::onClick(PointerEvent& event) {
  const std::string& name = event.object().name();
  if (name == "logicGame1_btn") {
    _newModule = launch<logicGames::LogicGameMenu1UI>(_ui);
  } else if (name == "logicGame2_btn") {
    _newModule = launch<logicGames::LogicGameMenu2UI>(_ui);
  } else if (name == "logicGame3_btn") {
    _newModule = launch<logicGames::LogicGameMenu3UI>(_ui);
  } else if (name == "logicGame4_btn") {
    _newModule = launch<logicGames::LogicGameMenu4UI>(_ui);
  } else if (name == "guilv_btn") {
    _newModule = launch<GuiLvUI>(_ui);
  } else if (name == "exit_btn") {
    exit();
    // Cleared before the menu is shown, so that the menu already finds it false.
    GlobalConfig_Math().ifCourse = false;
    showMenu();
  }
}

}  // namespace app::module_Math::logicModule
