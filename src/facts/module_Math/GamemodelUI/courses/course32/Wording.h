// The prompt of course 32: adding and taking away within 20.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course32::wording {

/// One recording serves all three practices.
inline const Prompts practices{"小朋友，根据题目，选择正确的答案！"};

}  // namespace app::module_Math::GamemodelUI::courses::course32::wording
