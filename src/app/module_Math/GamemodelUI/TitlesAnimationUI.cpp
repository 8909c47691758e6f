/*
 * Launches the animation as a module and hands runModule the menu as what comes after it.
 */
#include "app/module_Math/GamemodelUI/TitlesAnimationUI.h"

#include "app/Navigation.h"
#include "app/module_Math/GamemodelUI/AbstractModuleManager.h"

namespace app::module_Math::GamemodelUI {

void TitlesAnimationUI::playThenShowMenu() {
  runModule(launch<TitlesAnimationUI>(), showMenu);
}

}  // namespace app::module_Math::GamemodelUI
