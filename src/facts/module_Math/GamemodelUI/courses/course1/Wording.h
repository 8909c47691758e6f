// The prompts of course 1: the numbers 1 to 5.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course1::wording {

inline const Prompts practiceA{"数一数，沙滩上有几个贝壳？请选出正确的数字。"};
inline const Prompts practiceB{"仔细听，说的是几？请选出写着它的贝壳。"};
inline const Prompts practiceC{"看看每幅图里有几个，先点图片，再点它的数字。"};

}  // namespace app::module_Math::GamemodelUI::courses::course1::wording
