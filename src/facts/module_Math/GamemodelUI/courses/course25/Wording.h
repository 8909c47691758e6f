// The prompts of course 25: yesterday, today and tomorrow.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course25::wording {

// The fourth prompt has the same words as the first, here and in the other two practices. Places
// in the list follow the sounds, so dropping the repeat would change the count.
inline const Prompts practiceA{
    "看看小美的日历，她昨天做了什么？", "看看小美的日历，她今天在做什么？",
    "看看小美的日历，她明天要做什么？", "看看小美的日历，她昨天做了什么？"};
inline const Prompts practiceB{
    "看看值日表，昨天是哪只小动物值日？", "看看值日表，今天是哪只小动物值日？",
    "看看值日表，明天是哪只小动物值日？", "看看值日表，昨天是哪只小动物值日？"};
inline const Prompts practiceC{"看看天气表，昨天是什么天气？", "看看天气表，今天是什么天气？",
                               "看看天气表，明天是什么天气？", "看看天气表，昨天是什么天气？"};

}  // namespace app::module_Math::GamemodelUI::courses::course25::wording
