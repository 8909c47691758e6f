// The prompts of course 42: days of the week.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course42::wording {

// Asks in all three practices for a day of the week, found by what happens on it: an arrival, a
// game or a lesson. Planets here run Mars, Saturn, Neptune, Uranus, not by distance.
inline const Prompts practiceA{
    "看看飞行计划，飞船星期几到达火星？", "看看飞行计划，飞船星期几到达土星？",
    "看看飞行计划，飞船星期几到达海王星？", "看看飞行计划，飞船星期几到达天王星？"};
inline const Prompts practiceB{"星期几和小牛校长一起跳舞？", "星期几和小牛校长一起荡秋千？",
                               "星期几和小牛校长一起讲故事？", "星期几和小牛校长一起玩跷跷板？"};
inline const Prompts practiceC{"看看课程表，星期几上数学课？", "看看课程表，星期几上阅读课？",
                               "看看课程表，星期几上体育课？", "看看课程表，星期几上美术课？"};

}  // namespace app::module_Math::GamemodelUI::courses::course42::wording
