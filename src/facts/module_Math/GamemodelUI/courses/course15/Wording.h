// The prompts of course 15: ordinal numbers up to 10.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course15::wording {

inline const Prompts practiceA{"从左往右数，第", "个窝里是谁？请在下面找到它。"};
inline const Prompts practiceB{"小猪要去第", "层，请帮它按电梯。"};
inline const Prompts practiceC{"从上往下数，第", "排是什么花？请选出一样的花。"};

}  // namespace app::module_Math::GamemodelUI::courses::course15::wording
