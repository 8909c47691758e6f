// The prompts of course 7: circles.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course7::wording {

// Gives each practice a single prompt; all three ask for the circle, among stumps, things or
// plates.
inline const Prompts practiceA{"小鸡要跳上圆形的木墩，请帮它选一选。"};
inline const Prompts practiceB{"看一看，哪个东西是圆形的？"};
inline const Prompts practiceC{"开饭啦！请选出圆形的盘子。"};

}  // namespace app::module_Math::GamemodelUI::courses::course7::wording
