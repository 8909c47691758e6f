/*
 * Runs the teaching of one course and, each time it completes, opens an end screen whose two
 * buttons either start it again or leave the module.
 */
#include "app/module_Math/freeCourses/FCManager.h"

#include "app/module_Math/GamemodelUI/CourseStage.h"
#include "app/module_Math/freeCourses/TeachingOver_ui.h"

namespace app::module_Math::freeCourses {

FCManager::FCManager(int course) {
  addModuleEvents(GamemodelUI::creatorOf(course)->createTeaching());
}

void FCManager::moduleComplete(Event&) {
  const auto over = launch<TeachingOver_ui>();
  addEvent(*over, TeachingOver_ui::BTN_TEACHINGAGAIN, [this] { again(); });
  addEvent(*over, TeachingOver_ui::BTN_EXIT, [this] { moduleExit(); });
}

}  // namespace app::module_Math::freeCourses
