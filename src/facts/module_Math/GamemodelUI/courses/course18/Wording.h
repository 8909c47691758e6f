// The prompts of course 18: comparing thickness, weight and depth.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course18::wording {

inline const Prompts practiceA{"比一比，哪一个更粗？", "比一比，哪一个更细？"};
inline const Prompts practiceB{"看看天平，哪一边更重？", "看看天平，哪一边更轻？"};
inline const Prompts practiceC{"比一比，哪一个更厚？", "比一比，哪一个更薄？"};

}  // namespace app::module_Math::GamemodelUI::courses::course18::wording
