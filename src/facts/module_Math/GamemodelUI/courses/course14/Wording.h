// The prompts of course 14: ordinal numbers up to 5.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course14::wording {

inline const Prompts practiceA{"从左往右数，请按下第", "个按钮。"};
inline const Prompts practiceB{"从左往右数，第", "站上车的是谁？请在车里找到它。"};
inline const Prompts practiceC{"从左往右数，请选出第", "只小动物。"};

}  // namespace app::module_Math::GamemodelUI::courses::course14::wording
