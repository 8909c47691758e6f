// The prompts of course 6: triangles.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course6::wording {

// Gives each practice a single prompt; all three ask for the triangle, among things, leaves or
// cakes.
inline const Prompts practiceA{"看一看，哪个东西是三角形的？"};
inline const Prompts practiceB{"小瓢虫想找三角形的叶子，请帮它选一选。"};
inline const Prompts practiceC{"豆豆想吃三角形的蛋糕，请帮他选一选。"};

}  // namespace app::module_Math::GamemodelUI::courses::course6::wording
