// The prompts of course 20: one-to-one matching.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course20::wording {

inline const Prompts practiceA{"哪一组里，每只小动物都找到了爱吃的食物？"};
inline const Prompts practiceB{"哪一组的东西正好一个对一个？"};
inline const Prompts practiceC{"哪一组的瓶子和瓶盖正好一个对一个？"};

}  // namespace app::module_Math::GamemodelUI::courses::course20::wording
