// The prompts of course 23: ovals.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course23::wording {

inline const Prompts practiceA{"小乌龟要睡椭圆形的床，请帮它选一选。"};
// With one prompt there is no index in the sound's name: `PracticePaths::prompt()` ends in
// "/tip2.mp3" for practice B.
inline const Prompts practiceB{"哪件衣服上的图案是椭圆形的？"};
inline const Prompts practiceC{"哪一个图案是椭圆形的？"};

}  // namespace app::module_Math::GamemodelUI::courses::course23::wording
