// The six stages of a course, and what all who run them share.
#pragma once

#include "app/module_Math/GamemodelUI/courses/ICreator.h"

namespace app::module_Math::GamemodelUI {

/// The values of `currentSmallLevel`.
namespace CourseStage {
inline constexpr int opening = -1;
inline constexpr int teaching = 0;
inline constexpr int practiceA = 1;
inline constexpr int practiceB = 2;
inline constexpr int practiceC = 3;
inline constexpr int closing = 4;
}  // namespace CourseStage

/// The course's own package where it has one, else the generated course.
Ptr<courses::ICreator> creatorOf(int course);

/// The loader id of `finishedStagePost`.
inline constexpr const char* finishedStageId = "FindshedLevel";
/// Tells the server that the present stage is finished.
Request finishedStagePost(double useTime);

}  // namespace app::module_Math::GamemodelUI
