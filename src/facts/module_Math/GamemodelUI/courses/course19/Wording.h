// The prompts of course 19: ordering by thickness, weight and depth.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course19::wording {

inline const Prompts practiceA{"从左往右看，哪一组是从细到粗排的？"};
inline const Prompts practiceB{"从左往右看，哪一组是从轻到重排的？"};
inline const Prompts practiceC{"从左往右看，哪一组是从薄到厚排的？"};

}  // namespace app::module_Math::GamemodelUI::courses::course19::wording
