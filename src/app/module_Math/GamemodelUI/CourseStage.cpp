/*
 * Turns a course number into the creator of its modules, and builds the request that reports a
 * finished stage from the shared course state.
 */
#include "app/module_Math/GamemodelUI/CourseStage.h"

#include "app/com/data/CmdRequset_Math.h"
#include "app/module_Math/GamemodelUI/courses/CourseFactory.h"
#include "app/module_Math/GamemodelUI/newCourses/GeneratedCreator.h"

namespace app::module_Math::GamemodelUI {

Ptr<courses::ICreator> creatorOf(int course) {
  // The factory gives null outside 1 to 45, so course 46 gets a GeneratedCreator.
  const auto own = courses::CourseFactory::factory(course);
  return own ? own : std::make_shared<newCourses::GeneratedCreator>(course);
}

Request finishedStagePost(double useTime) {
  const auto& math = GlobalConfig_Math();
  // Reads the position at the moment of the call, so call it before currentSmallLevel advances.
  return CmdRequset_Math::GetFinishedSmallLevel(math.currentMathStoryId, math.currentGameLevel,
                                                math.currentSmallLevel, math.finishTime, true,
                                                useTime);
}

}  // namespace app::module_Math::GamemodelUI
