// The prompts of course 16: neighbouring numbers.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course16::wording {

inline const Prompts practiceA{"想一想，请找出", "的相邻数。"};
/// The number that is asked on each frame of practice A.
inline const std::vector<int> numbersOfScenesA{2, 4, 8, 9, 6};
inline const Prompts practiceB{"看看相邻的数，哪条小鱼应该游到问号那里？"};
inline const Prompts practiceC{"看看相邻的数，哪只狮子应该站到问号那里？"};

}  // namespace app::module_Math::GamemodelUI::courses::course16::wording
