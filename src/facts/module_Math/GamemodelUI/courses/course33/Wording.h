// The prompts of course 33: the money unit fen.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course33::wording {

// Asks the child to put in an amount (A), find a price (B) and add up savings (C); A runs 1, 2, 3,
// 6 fen.
inline const Prompts practiceA{
    "请把“1分”钱放进存钱罐，再按确定。", "请把“2分”钱放进存钱罐，再按确定。",
    "请把“3分”钱放进存钱罐，再按确定。", "请把“6分”钱放进存钱罐，再按确定。"};
// The third price is 5 fen, where A has 3.
inline const Prompts practiceB{"哪件商品的价钱是1分？", "哪件商品的价钱是2分？",
                               "哪件商品的价钱是5分？", "哪件商品的价钱是6分？"};
inline const Prompts practiceC{"算一算，小猪一共存了多少钱？"};

}  // namespace app::module_Math::GamemodelUI::courses::course33::wording
