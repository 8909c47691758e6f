// The prompts of course 40: spheres.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course40::wording {

inline const Prompts practiceA{"哪一个铁块是球体？"};
inline const Prompts practiceB{"哪一样东西是球体？"};
inline const Prompts practiceC{"哪一份冰淇淋是球体？"};

}  // namespace app::module_Math::GamemodelUI::courses::course40::wording
