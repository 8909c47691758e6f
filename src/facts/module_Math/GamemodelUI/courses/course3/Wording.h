// The prompts of course 3: comparing size, length and height.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course3::wording {

inline const Prompts practiceA{"请挖出更大的竹笋。", "请挖出更小的竹笋。"};
inline const Prompts practiceB{"哪一根竹笋更长？", "哪一根竹笋更短？"};
inline const Prompts practiceC{"哪一根竹子更高？", "哪一根竹子更矮？"};

}  // namespace app::module_Math::GamemodelUI::courses::course3::wording
