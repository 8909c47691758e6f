// The prompts of course 39: cuboids.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course39::wording {

// Gives each practice a single prompt; all three ask for the cuboid, whether body, object or
// carriage.
inline const Prompts practiceA{"哪个小精灵的身体是长方体？"};
inline const Prompts practiceB{"哪一样东西是长方体？"};
inline const Prompts practiceC{"哪一节车厢是长方体？"};

}  // namespace app::module_Math::GamemodelUI::courses::course39::wording
