// The prompts of course 10: morning and evening.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course10::wording {

inline const Prompts practiceA{"哪一幅画的是早晨？", "哪一幅画的是晚上？"};
inline const Prompts practiceB{"哪一幅是小动物早晨的活动？", "哪一幅是小动物晚上的活动？"};
inline const Prompts practiceC{"豆豆早晨做什么？", "豆豆晚上做什么？"};

}  // namespace app::module_Math::GamemodelUI::courses::course10::wording
