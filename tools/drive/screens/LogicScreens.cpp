// The logic module. Its games are opened through their level menus.
#include "app/module_Math/logicModule/GuiLvUI.h"
#include "app/module_Math/logicModule/LogicModuleUI.h"
#include "app/module_Math/logicModule/logicGames/LogicGameMenus.h"
#include "drive/Driver.h"

namespace drive {
namespace {

using namespace app::module_Math::logicModule;
using namespace logicGames;

template <class Screen>
void openInModule(int /*number*/) {
  // Shared with the courses: Driver::play sets it to false. It is therefore set at each opening,
  // and before the launch, so that the screen does not start with the value that the last course
  // left behind.
  app::GlobalConfig_Math().ifCourse = true;
  launch<Screen>();
}

// These entries drop the number, so a game's menu opens without a level being chosen.
const ScreenEntry logicModule("LogicModuleUI", openInModule<LogicModuleUI>);
const ScreenEntry patterns("GuiLvUI", openInModule<GuiLvUI>);
const ScreenEntry menu1("LogicGameMenu1UI", openInModule<LogicGameMenu1UI>);
const ScreenEntry menu2("LogicGameMenu2UI", openInModule<LogicGameMenu2UI>);
const ScreenEntry menu3("LogicGameMenu3UI", openInModule<LogicGameMenu3UI>);
const ScreenEntry menu4("LogicGameMenu4UI", openInModule<LogicGameMenu4UI>);

}  // namespace
}  // namespace drive
