// Where the menu's buttons lead. A module takes the menu's place, so `Die` comes before its launch;
// a window opens above the menu and is given `callback(&menuUI::Die)` or `&menuUI::refresh`.
#include "app/LoadApk.h"
#include "app/Navigation.h"
#include "app/SettingView.h"
#include "app/UploadPhoto.h"
#include "app/module_Math/AchieveUI.h"
#include "app/module_Math/ExerciseUI.h"
#include "app/module_Math/GamemodelUI/TitlesAnimationUI.h"
#include "app/module_Math/TaskMathUI.h"
#include "app/module_Math/examModule/ExamModuleUI.h"
#include "app/module_Math/freeCourses/FreeCoursesUI.h"
#include "app/module_Math/gameModule/GameModuleUI.h"
#include "app/module_Math/logicModule/LogicModuleUI.h"
#include "app/module_Math/menuUI.h"
#include "app/module_Math/operationModule/OperationModuleUI.h"

namespace app::module_Math {

// Goes by the button's name, and a name that matches no branch does nothing. Branches that open a
// window leave the menu alive beneath it; the others close it.
void menuUI::openEntry(const std::string& button) {
  if (button == "Btn_Back") {
    showStartScreen();
    Die();
  } else if (button == "Btn_StartGame") {
    Die();
    GamemodelUI::TitlesAnimationUI::playThenShowMenu();
  } else if (button == "Btn_MyCourse") {
    Die();
    launch<freeCourses::FreeCoursesUI>();
  } else if (button == "Btn_Setting") {
    const auto settings = showWindow<SettingView>();
    // Both hooks get the same callback, because the menu is still there under the settings and has
    // only to be refreshed.
    settings->headBackFun = settings->userInfoBackFun = callback(&menuUI::refresh);
    settings->dieFun = callback(&menuUI::Die);
  } else if (button == "Btn_achieve") {
    showWindow<AchieveUI>();
  } else if (button == "Btn_Park") {
    Die();
    launch<gameModule::GameModuleUI>();
  } else if (button == "Brn_CountExercises") {
    Die();
    launch<operationModule::OperationModuleUI>();
  } else if (button == "Brn_LogicalExercises") {
    // This goes through global state, not as an argument of the launch, so it has to be set before
    // the module starts.
    GlobalConfig_Math().ifCourse = true;
    Die();
    launch<logicModule::LogicModuleUI>();
  } else if (button == "Btn_Examination") {
    Die();
    launch<examModule::ExamModuleUI>();
  } else if (button == "Btn_Load") {
    showWindow<LoadApk>();
  } else if (button == "head") {
    // The menu has to stay open here: it owns the album, and both callbacks use `this`.
    _album.browsePhotos([this](Ptr<const Picture> picture) {
      UploadPhoto::open(std::move(picture), *this, [this] { refresh(); });
    });
  }
}

// `LevelWindow::closeWithMenu` runs `Diefun` before it disposes of the card. Left empty, it would
// close the card alone and the course would start with the menu still open.
void menuUI::openLevelCard() {
  showWindow<TaskMathUI>()->Diefun = callback(&menuUI::Die);
}

// The review needs the same hook as the level card, for the same reason.
void menuUI::openReview() {
  showWindow<ExerciseUI>()->Diefun = callback(&menuUI::Die);
}

}  // namespace app::module_Math
