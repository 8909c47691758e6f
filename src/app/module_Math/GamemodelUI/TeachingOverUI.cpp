/*
 * Closes on the exit button, clears Exercise, which GameSuccessUI tests to choose between menu and
 * next stage, and shows the menu.
 */
#include "app/module_Math/GamemodelUI/TeachingOverUI.h"

#include "app/Navigation.h"

namespace app::module_Math::GamemodelUI {

void TeachingOverUI::AbstractIndeControl() {
  addEvent(_ui->child("exit_btn"), events::click, &TeachingOverUI::leave);
}

void TeachingOverUI::leave() {
  close();
  GlobalConfig_Math().Exercise = false;
  showMenu();
}

}  // namespace app::module_Math::GamemodelUI
