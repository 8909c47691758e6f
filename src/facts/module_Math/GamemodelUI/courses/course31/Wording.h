// The prompt of course 31: adding and taking away within 10.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course31::wording {

/// One recording serves all three practices.
inline const Prompts practices{"小朋友，看看题目，选择正确的答案！"};

}  // namespace app::module_Math::GamemodelUI::courses::course31::wording
