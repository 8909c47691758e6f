// The prompts of course 12: in front and behind.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course12::wording {

inline const Prompts practiceA{"小动物排队回家，谁在猴子的前面？",
                               "小动物排队回家，谁在猴子的后面？"};
inline const Prompts practiceB{"赛跑开始啦！谁跑在老虎的前面？", "赛跑开始啦！谁跑在老虎的后面？"};
inline const Prompts practiceC{"请找出豆豆前面洞里的鼹鼠。", "请找出豆豆后面洞里的鼹鼠。"};

}  // namespace app::module_Math::GamemodelUI::courses::course12::wording
