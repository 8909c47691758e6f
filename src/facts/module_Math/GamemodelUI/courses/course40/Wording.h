// The prompts of course 40: spheres.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course40::wording {

// Gives each practice a single prompt; all three ask for the ball, be it iron or ice cream.
inline const Prompts practiceA{"哪一个铁块是球？"};
inline const Prompts practiceB{"哪一样东西是球？"};
inline const Prompts practiceC{"哪一份冰淇淋是圆圆的球？"};

}  // namespace app::module_Math::GamemodelUI::courses::course40::wording
