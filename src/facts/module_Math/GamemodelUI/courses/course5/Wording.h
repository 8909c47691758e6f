// The prompts of course 5: one and many.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course5::wording {

// Pairs a prompt for one with a prompt for many in each practice; here one comes first.
inline const Prompts practiceA{"拔河比赛开始啦！哪一边只有一只动物？",
                               "拔河比赛开始啦！哪一边有许多动物？"};
// Many comes first here and in C, the reverse of A.
inline const Prompts practiceB{"蚂蚁身边的食物，哪一盘有许多？",
                               "蚂蚁身边的食物，哪一盘只有一个？"};
inline const Prompts practiceC{"哪个小朋友拿着许多本书？", "哪个小朋友只拿着一本书？"};

}  // namespace app::module_Math::GamemodelUI::courses::course5::wording
