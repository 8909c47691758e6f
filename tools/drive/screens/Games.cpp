// The game park and its games.
#include "app/module_Math/gameModule/Game1UI.h"
#include "app/module_Math/gameModule/Game2UI.h"
#include "app/module_Math/gameModule/Game3UI.h"
#include "app/module_Math/gameModule/Game4UI.h"
#include "app/module_Math/gameModule/Game5UI.h"
#include "app/module_Math/gameModule/Game6UI.h"
#include "app/module_Math/gameModule/Game7UI.h"
#include "app/module_Math/gameModule/GameModuleUI.h"
#include "drive/Driver.h"

namespace drive {
namespace {

using namespace app::module_Math::gameModule;

// The number is dropped here and by the seven games, so 0 and 101 open the same screen. The name
// is what counts: RandomPlayer draws it from ScreenEntry::all() and hands it to Driver::open, so
// it must differ from the name of every other screen. The variable itself is not used again.
const ScreenEntry park("GameModuleUI", [](int) { launch<GameModuleUI>(); });
const ScreenEntry game1("Game1UI", [](int) { launch<Game1UI>(); });
const ScreenEntry game2("Game2UI", [](int) { launch<Game2UI>(); });
const ScreenEntry game3("Game3UI", [](int) { launch<Game3UI>(); });
const ScreenEntry game4("Game4UI", [](int) { launch<Game4UI>(); });
const ScreenEntry game5("Game5UI", [](int) { launch<Game5UI>(); });
const ScreenEntry game6("Game6UI", [](int) { launch<Game6UI>(); });
const ScreenEntry game7("Game7UI", [](int) { launch<Game7UI>(); });

}  // namespace
}  // namespace drive
