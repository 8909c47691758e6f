// The prompts of course 41: the four seasons.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course41::wording {

// Asks for the months (A), the scenery (B) and the animal (C) of a season. All three lists run
// spring, summer, autumn, winter, so an index means the same season throughout.
inline const Prompts practiceA{"春天是哪三个月？", "夏天是哪三个月？", "秋天是哪三个月？",
                               "冬天是哪三个月？"};
inline const Prompts practiceB{"哪一幅是春天的景色？", "哪一幅是夏天的景色？",
                               "哪一幅是秋天的景色？", "哪一幅是冬天的景色？"};
inline const Prompts practiceC{"哪只动物在春天最常见？", "哪只动物在夏天最常见？",
                               "哪只动物在秋天最常见？", "哪只动物在冬天最常见？"};

}  // namespace app::module_Math::GamemodelUI::courses::course41::wording
