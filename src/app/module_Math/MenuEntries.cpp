// Where the menu's buttons lead. A module takes the menu's place, so `Die` comes before its launch;
// a window opens above the menu and is given `callback(&menuUI::Die)` or `&menuUI::refresh`.
#include "app/LoadApk.h"
#include "app/Navigation.h"
#include "app/module_Math/AchieveUI.h"
#include "app/module_Math/gameModule/GameModuleUI.h"
#include "app/module_Math/menuUI.h"

namespace app::module_Math {

void menuUI::openEntry(const std::string& button) {
  if (button == "Btn_Back") {
    showStartScreen();
    Die();
  } else if (button == "Btn_achieve") {
    showWindow<AchieveUI>();
  } else if (button == "Btn_Park") {
    Die();
    launch<gameModule::GameModuleUI>();
  } else if (button == "Btn_Load") {
    showWindow<LoadApk>();
  } else if (button == "head") {
    _album.browsePhotos([](const Ptr<const Picture>&) {});
  }
}

void menuUI::openLevelCard() {}

void menuUI::openReview() {}

}  // namespace app::module_Math
