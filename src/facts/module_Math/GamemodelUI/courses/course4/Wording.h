// The prompts of course 4: ordering by size, length and height.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course4::wording {

inline const Prompts practiceA{"从左往右看，哪一排蘑菇是从大到小排的？"};
inline const Prompts practiceB{"从左往右看，哪一排车是从短到长排的？"};
inline const Prompts practiceC{"从左往右看，哪一队动物是从高到矮排的？"};

}  // namespace app::module_Math::GamemodelUI::courses::course4::wording
