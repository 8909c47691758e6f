// The prompts of course 8: squares.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course8::wording {

// Gives each practice a single prompt; all three ask for the square, among stones, planks or
// frames.
inline const Prompts practiceA{"请选出正方形的石头。"};
inline const Prompts practiceB{"小兔要踩着正方形的踏板过河，请帮它选一选。"};
inline const Prompts practiceC{"请选出正方形的画框。"};

}  // namespace app::module_Math::GamemodelUI::courses::course8::wording
