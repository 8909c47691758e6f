// The prompts of course 11: above and below.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course11::wording {

inline const Prompts practiceA{"哪只小动物在树上？", "哪只小动物在树下？"};
inline const Prompts practiceB{"哪只小动物在楼上？", "哪只小动物在楼下？"};
inline const Prompts practiceC{"哪只小动物在桥上？", "哪只小动物在桥下？"};

}  // namespace app::module_Math::GamemodelUI::courses::course11::wording
