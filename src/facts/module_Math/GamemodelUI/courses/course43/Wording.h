// The prompts of course 43: reading a clock.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course43::wording {

inline const Prompts practiceA{"看看钟表，现在是几点？"};
inline const Prompts practiceB{"看看钟表和课程表，现在该上什么课？"};
inline const Prompts practiceC{"哪幅图的时间和钟表上的一样？"};

}  // namespace app::module_Math::GamemodelUI::courses::course43::wording
