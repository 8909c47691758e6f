// The prompts of course 2: the numbers 6 to 10.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course2::wording {

inline const Prompts practiceA{"数一数，海里有几条鱼？请选出正确的数字。"};
inline const Prompts practiceB{"仔细听，说的是几？请选出写着它的石头。"};
inline const Prompts practiceC{"每幅图里有几只动物？先点图片，再点它的数字。"};

}  // namespace app::module_Math::GamemodelUI::courses::course2::wording
