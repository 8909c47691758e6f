// The prompts of course 44: positions.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course44::wording {

inline const Prompts practiceA{"请找出地下第2层的3号房间。", "请找出地下第1层的2号房间。",
                               "请找出地下第1层的4号房间。", "请找出地下第2层的1号房间。"};
inline const Prompts practiceB{"第1行第2列是哪个水果？", "第2行第1列是哪个水果？",
                               "第3行第4列是哪个水果？", "第4行第3列是哪个水果？"};
inline const Prompts practiceC{"第1行第4列是哪只动物？", "第2行第3列是哪只动物？",
                               "第3行第1列是哪只动物？", "第4行第2列是哪只动物？"};

}  // namespace app::module_Math::GamemodelUI::courses::course44::wording
