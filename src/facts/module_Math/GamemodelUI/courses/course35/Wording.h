// The prompts of course 35: the money unit yuan.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course35::wording {

// Asks for a sum of money (A), a price (B) and a banknote (C). The last two sums of A differ only
// in unit: 1.05 yuan against 1.50.
inline const Prompts practiceA{"哪一份钱正好是1元？", "哪一份钱正好是1元1角？",
                               "哪一份钱正好是1元5分？", "哪一份钱正好是1元5角？"};
inline const Prompts practiceB{"哪个模型的价钱是8元？", "哪个模型的价钱是4元？",
                               "哪个模型的价钱是7元？", "哪个模型的价钱是2元？"};
// Names the notes of 1, 5, 20 and 100 yuan.
inline const Prompts practiceC{"哪一张是1元的纸币？", "哪一张是5元的纸币？", "哪一张是20元的纸币？",
                               "哪一张是100元的纸币？"};

}  // namespace app::module_Math::GamemodelUI::courses::course35::wording
