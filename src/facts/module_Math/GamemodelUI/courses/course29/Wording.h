// The prompts of course 29: numbers 11 to 20.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course29::wording {

inline const Prompts practiceA{"火箭要起飞了，请按下数字“", "”的按钮。"};
inline const Prompts practiceB{"数一数，哪一群小动物有", "只？"};
inline const Prompts practiceC{"哪只小动物的身高是", "格？"};

/// For each scene of practices B and C, the numbers that it shows and that may be asked.
inline const std::vector<std::vector<int>> groupSizes{
    {9, 12, 14}, {20, 15, 9}, {15, 7, 18}, {16, 13, 4}};
inline const std::vector<std::vector<int>> heights{
    {15, 17, 12}, {13, 12, 17}, {15, 14, 12}, {13, 14, 15}};

}  // namespace app::module_Math::GamemodelUI::courses::course29::wording
