#include "app/module_Math/LevelWindow.h"

#include "app/com/conf/GlobalConfig_Math.h"
#include "app/module_Math/GamemodelUI/CourseController.h"

namespace app::module_Math {

void LevelWindow::closeWithMenu() {
  if (Diefun) {
    Diefun();
  }
  dispose();
}

void LevelWindow::runStage(int stage) {
  auto& math = GlobalConfig_Math();
  math.currentSmallLevel = stage;
  // The rankings after the course are this level's, whichever one was looked at before.
  math.ClickLevel = math.currentGameLevel;
  closeWithMenu();
  launch<GamemodelUI::CourseController>();
}

}  // namespace app::module_Math
