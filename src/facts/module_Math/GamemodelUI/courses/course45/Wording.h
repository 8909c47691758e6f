// The prompts of course 45: routes.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course45::wording {

// Has the child match a route to a given order (A), count its bends (B) or follow a bus (C).
inline const Prompts practiceA{"豆豆要按上面的顺序走，哪张路线图是对的？"};
// Bends run 0, 5, 3, 1.
inline const Prompts practiceB{"哪条路线是直的，不用拐弯？", "哪条路线要拐5个弯？",
                               "哪条路线要拐3个弯？", "哪条路线要拐1个弯？"};
inline const Prompts practiceC{
    "顺着1路车的路线走，它会开到哪一站？", "顺着2路车的路线走，它会开到哪一站？",
    "顺着3路车的路线走，它会开到哪一站？", "顺着4路车的路线走，它会开到哪一站？"};

}  // namespace app::module_Math::GamemodelUI::courses::course45::wording
