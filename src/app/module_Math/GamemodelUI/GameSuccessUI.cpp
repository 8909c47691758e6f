/*
 * Shows the result and reports the stage as the window opens, while currentSmallLevel still names
 * the practice just passed. The continue button then either ends an exercise at the menu or moves
 * the position on and launches the next controller.
 */
#include "app/module_Math/GamemodelUI/GameSuccessUI.h"

#include "app/Navigation.h"
#include "app/module_Math/GamemodelUI/CourseController.h"
#include "app/module_Math/GamemodelUI/CourseStage.h"

namespace app::module_Math::GamemodelUI {

void GameSuccessUI::onInit() {
  GUI::onInit();
  onClick("Btn_continue", *this, &GameSuccessUI::goOn);
  showPracticeResult(false);
  report();
}

void GameSuccessUI::report() {
  auto& math = GlobalConfig_Math();
  // Posts only with a measured time and a ClickLevel not above the current course: 3 on course 3
  // posts, 4 on course 3 does not.
  if (math.ClickLevel <= math.currentGameLevel && math.timer != 0) {
    math.IfComplete = true;
    ld->LibAdd(finishedStagePost(math.timer), {finishedStageId});
    ld->LibStart([this] { ld->getCMD(finishedStageId); });
  }
}

void GameSuccessUI::goOn() {
  auto& math = GlobalConfig_Math();
  dispose();
  if (math.Exercise) {
    math.Exercise = false;
    showMenu();
  } else {
    // The controller leaves the position alone after a practice, so it advances here: practiceC
    // (3) becomes closing (4).
    ++math.currentSmallLevel;
    launch<CourseController>();
  }
}

}  // namespace app::module_Math::GamemodelUI
