// The driver's short cut into a course.
#include "app/com/conf/GlobalConfig_Math.h"
#include "app/module_Math/GamemodelUI/CourseController.h"
#include "drive/Driver.h"

namespace drive {

void Driver::play(int level, int stage) {
  auto& math = app::GlobalConfig_Math();
  // The range is checked before anything else happens, so a refused call leaves the open windows
  // and the shared level settings as they were. Stage -1 is allowed, level 0 is not.
  if (level < 1 || level > math.MaxGameLevels || stage < -1 || stage > 4) {
    throw DriveError("a level lies between 1 and 101, a stage between -1 and 4");
  }
  requireStarted();
  closeAll();
  math.currentGameLevel = math.ClickLevel = level;
  math.currentSmallLevel = stage;
  math.Exercise = math.ifCourse = false;
  act([] { launch<app::module_Math::GamemodelUI::CourseController>(); });
}

}  // namespace drive
