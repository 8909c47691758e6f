// The prompts of course 44: positions.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course44::wording {

// Asks for a room by basement floor and number (A), then for a fruit (B) or animal (C) by column
// and row.
inline const Prompts practiceA{"请找出地下第2层的3号房间。", "请找出地下第1层的2号房间。",
                               "请找出地下第1层的4号房间。", "请找出地下第2层的1号房间。"};
// Column comes first: 2-1, 1-2, 4-3, 3-4, so no row or column repeats.
inline const Prompts practiceB{"第2列第1行是哪个水果？", "第1列第2行是哪个水果？",
                               "第4列第3行是哪个水果？", "第3列第4行是哪个水果？"};
inline const Prompts practiceC{"第4列第1行是哪只动物？", "第3列第2行是哪只动物？",
                               "第1列第3行是哪只动物？", "第2列第4行是哪只动物？"};

}  // namespace app::module_Math::GamemodelUI::courses::course44::wording
