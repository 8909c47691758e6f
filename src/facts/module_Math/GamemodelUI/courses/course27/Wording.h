// The prompts of course 27: the four compass directions.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course27::wording {

// Gives practices A, B and C one prompt per direction; A counts squares from 豆豆 and runs south,
// north, east, west.
inline const Prompts practiceA{
    "从豆豆那里向南走3格，宝石在哪个箱子里？", "从豆豆那里向北走5格，宝石在哪个箱子里？",
    "从豆豆那里向东走4格，宝石在哪个箱子里？", "从豆豆那里向西走6格，宝石在哪个箱子里？"};
// Runs north, south, west, east, as C does, so no index means the same direction as in A.
inline const Prompts practiceB{"哪只小动物在小猪的北面？", "哪只小动物在小猪的南面？",
                               "哪只小动物在小猪的西面？", "哪只小动物在小猪的东面？"};
inline const Prompts practiceC{"哪座房子在学校的北面？", "哪座房子在学校的南面？",
                               "哪座房子在学校的西面？", "哪座房子在学校的东面？"};

}  // namespace app::module_Math::GamemodelUI::courses::course27::wording
