// The prompts of course 28: near and far.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course28::wording {

inline const Prompts practiceA{"哪只乌龟离豆豆近？", "哪只乌龟离豆豆远？"};
inline const Prompts practiceB{"哪个玩具离小美近？", "哪个玩具离小美远？"};
inline const Prompts practiceC{"哪辆汽车离小猴近？", "哪辆汽车离小猴远？"};

}  // namespace app::module_Math::GamemodelUI::courses::course28::wording
