// The prompts of course 26: the calendar.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course26::wording {

// The answers are 1, 4, 4, 9 and 19 August.
inline const Prompts practiceA{"2012年8月2日的前一天是哪一天？", "2012年8月3日的后一天是哪一天？",
                               "2012年8月5日的前一天是哪一天？", "2012年8月8日的后一天是哪一天？",
                               "2012年8月20日的前一天是哪一天？"};
// The four months asked for all have 31 days, so those questions share one answer.
inline const Prompts practiceB{"数一数，一年有多少个月？", "看看月历，3月有多少天？",
                               "看看月历，5月有多少天？", "看看月历，8月有多少天？",
                               "看看月历，12月有多少天？"};
// 29 February exists here because 2012 is a leap year; another year may make the date invalid.
inline const Prompts practiceC{"请找出2010年1月20日。", "请找出2011年2月20日。",
                               "请找出2011年10月20日。", "请找出2012年2月29日。",
                               "请找出2012年2月19日。"};

}  // namespace app::module_Math::GamemodelUI::courses::course26::wording
