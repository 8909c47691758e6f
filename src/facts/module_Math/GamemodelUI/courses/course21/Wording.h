// The prompts of course 21: more and fewer.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course21::wording {

inline const Prompts practiceA{"哪个瓶子里的鱿鱼多？", "哪个瓶子里的鱿鱼少？"};
inline const Prompts practiceB{"哪个桶里的鱼多？", "哪个桶里的鱼少？"};
inline const Prompts practiceC{"比一比，哪一种东西多？", "比一比，哪一种东西少？"};

}  // namespace app::module_Math::GamemodelUI::courses::course21::wording
