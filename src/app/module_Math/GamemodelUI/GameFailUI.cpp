/*
 * Shows the result of the practice; a retry launches a controller with currentSmallLevel
 * unchanged, so the same practice runs again.
 */
#include "app/module_Math/GamemodelUI/GameFailUI.h"

#include "app/module_Math/GamemodelUI/CourseController.h"

namespace app::module_Math::GamemodelUI {

void GameFailUI::onInit() {
  GUI::onInit();
  onClick("Btn_ReChallenge", *this, &GameFailUI::retry);
  showPracticeResult(true);
}

void GameFailUI::retry() {
  dispose();
  launch<CourseController>();
}

}  // namespace app::module_Math::GamemodelUI
