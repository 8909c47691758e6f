// The prompts of course 9: day and night.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course9::wording {

inline const Prompts practiceA{"哪一幅是豆豆白天做的事？", "哪一幅是豆豆黑夜里做的事？"};
inline const Prompts practiceB{"地球的哪一边是白天？", "地球的哪一边是黑夜？"};
inline const Prompts practiceC{"哪只小动物在白天活动？", "哪只小动物在黑夜里活动？"};

}  // namespace app::module_Math::GamemodelUI::courses::course9::wording
