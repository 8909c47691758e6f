// The prompts of course 34: the money unit jiao.
#pragma once

#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses::course34::wording {

// Has the child take coins out (A), find a price (B) and type a price (C); A and C end with a
// confirming press. A runs 1, 5, 2, 3 jiao.
inline const Prompts practiceA{"请从存钱罐里取出1角钱，放到方框里，再按确定。",
                               "请从存钱罐里取出5角钱，放到方框里，再按确定。",
                               "请从存钱罐里取出2角钱，放到方框里，再按确定。",
                               "请从存钱罐里取出3角钱，放到方框里，再按确定。"};
// Runs 5, 8, 6, 7 jiao, not in rising order.
inline const Prompts practiceB{"请找出价钱是5角的商品。", "请找出价钱是8角的商品。",
                               "请找出价钱是6角的商品。", "请找出价钱是7角的商品。"};
inline const Prompts practiceC{"算一算这件商品要几角钱，按下数字，再按确定。"};

}  // namespace app::module_Math::GamemodelUI::courses::course34::wording
