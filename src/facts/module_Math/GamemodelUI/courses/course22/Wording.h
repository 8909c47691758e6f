// The prompts of course 22: rectangles.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course22::wording {

// A single prompt takes no index: for practice A, `PracticePaths::prompt()` gives
// "/mp3/courses/course22/tip1.mp3".
inline const Prompts practiceA{"哪一扇门是长方形的？"};
inline const Prompts practiceB{"哪只小兔的嘴巴是长方形的？"};
inline const Prompts practiceC{"哪一块饼干是长方形的？"};

}  // namespace app::module_Math::GamemodelUI::courses::course22::wording
