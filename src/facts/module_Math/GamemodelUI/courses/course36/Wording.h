// The prompts of course 36: sorting into kinds.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course36::wording {

// Alternates two kinds in each practice, so the four prompts hold two texts, each twice: here big,
// small, big, small. The index still tells the rounds apart, though the words do not.
inline const Prompts practiceA{
    "把大的椰子都移到方框里，再按确定。", "把小的椰子都移到方框里，再按确定。",
    "把大的椰子都移到方框里，再按确定。", "把小的椰子都移到方框里，再按确定。"};
inline const Prompts practiceB{"把面包都移到方框里，再按确定。", "把糖果都移到方框里，再按确定。",
                               "把面包都移到方框里，再按确定。", "把糖果都移到方框里，再按确定。"};
// Even places ask for animals, odd ones for plants.
inline const Prompts practiceC{"把动物都移到方框里，再按确定。", "把植物都移到方框里，再按确定。",
                               "把动物都移到方框里，再按确定。", "把植物都移到方框里，再按确定。"};

}  // namespace app::module_Math::GamemodelUI::courses::course36::wording
