// The prompts of course 38: cubes.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course38::wording {

// Gives each practice a single prompt, and all three ask for the cube among other things.
inline const Prompts practiceA{"小青蛙要跳上正方体的石头，是哪一块？"};
inline const Prompts practiceB{"哪一样东西是正方体？"};
inline const Prompts practiceC{"哪一件生活用品是正方体？"};

}  // namespace app::module_Math::GamemodelUI::courses::course38::wording
