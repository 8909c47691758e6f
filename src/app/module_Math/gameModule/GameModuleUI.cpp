/*
 * Connects the buttons of the game park with the games they open. AbstractAdd requests the movie,
 * and AbstractControl then looks up its buttons and attaches a handler to each.
 */
#include "app/module_Math/gameModule/GameModuleUI.h"

#include "app/Navigation.h"
#include "app/module_Math/gameModule/Game1UI.h"
#include "app/module_Math/gameModule/Game2UI.h"
#include "app/module_Math/gameModule/Game3UI.h"
#include "app/module_Math/gameModule/Game4UI.h"
#include "app/module_Math/gameModule/Game5UI.h"
#include "app/module_Math/gameModule/Game6UI.h"
#include "app/module_Math/gameModule/Game7UI.h"

namespace app::module_Math::gameModule {

void GameModuleUI::AbstractAdd() {
  addScreenMovie("/gameModule/gameModule");
}

// The game's type is fixed here, but the game is created only on a click, and _newModule then
// holds it.
template <class Game>
void GameModuleUI::offer(const char* button) {
  addEvent(_ui->child(button), events::click, [this] { _newModule = launch<Game>(_ui); });
}

void GameModuleUI::AbstractControl() {
  offer<Game1UI>("game1_btn");
  offer<Game2UI>("game2_btn");
  offer<Game3UI>("game3_btn");
  offer<Game4UI>("game4_btn");
  offer<Game5UI>("game5_btn");
  offer<Game6UI>("game6_btn");
  offer<Game7UI>("game7_btn");
  // This screen leaves before the menu is shown.
  addEvent(_ui->child("exit_btn"), events::click, [this] {
    exit();
    showMenu();
  });
}

}  // namespace app::module_Math::gameModule
