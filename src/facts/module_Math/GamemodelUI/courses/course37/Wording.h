// The prompts of course 37: sets.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course37::wording {

// Asks for the odd one out in all three practices: the right choice is the thing outside the named
// set.
inline const Prompts practiceA{"这是橘子的集合，哪个水果不属于它？"};
inline const Prompts practiceB{"哪一个不是交通工具的模型？"};
inline const Prompts practiceC{"这是小猪的集合，哪只动物不属于它？"};

}  // namespace app::module_Math::GamemodelUI::courses::course37::wording
