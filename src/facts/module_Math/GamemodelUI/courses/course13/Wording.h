// The prompts of course 13: left and right.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course13::wording {

inline const Prompts practiceA{"谁在房子的右边？", "谁在房子的左边？", "谁在大树的右边？",
                               "谁在大树的左边？"};
inline const Prompts practiceB{"哪只小动物在小狗的右边？", "哪只小动物在小狗的左边？"};
inline const Prompts practiceC{"哪位同学在豆豆的右边？", "哪位同学在豆豆的左边？"};

}  // namespace app::module_Math::GamemodelUI::courses::course13::wording
