// The prompts of course 17: odd and even numbers.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course17::wording {

inline const Prompts practiceA{"哪一组小动物的数量是单数？", "哪一组小动物的数量是双数？"};
inline const Prompts practiceB{"哪棵树上的桃子是单数？", "哪棵树上的桃子是双数？"};
inline const Prompts practiceC{"海里的动物，哪一群的数量是单数？",
                               "海里的动物，哪一群的数量是双数？"};

}  // namespace app::module_Math::GamemodelUI::courses::course17::wording
