// The prompts of course 24: trapezoids.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course24::wording {

inline const Prompts practiceA{"宝藏在梯形的密道里，请把它找出来。"};
inline const Prompts practiceB{"哪一件家用电器是梯形的？"};
// The practice's number alone names the sound of a single prompt: `PracticePaths::prompt()` ends
// in "/tip3.mp3" for practice C.
inline const Prompts practiceC{"哪一个领奖台是梯形的？"};

}  // namespace app::module_Math::GamemodelUI::courses::course24::wording
