// Counting, ordinals and neighbours: the levels about numbers up to 20.
#include "lessons/Lesson.h"

namespace kit::lessons {
namespace {

const Level level1(1, [](Lesson& lesson) {
  lesson.tell({Backdrop::Beach, "crab", things("spiral-shell", 5) / ask("*5*个"),
               "豆豆在海边捡贝壳。小螃蟹问：你捡了几个呀？豆豆还不会数{shu3}呢。",
               "豆豆指着贝壳数{shu3}：1、2、3、4、5。|一共5个！小螃蟹真高兴。"});
  lesson.teach("数一数", "1个太阳，用1表示。|2只小鸭，用2表示。|3个气球，用3表示。",
               once(things("sun", 1) / cards({1})) | once(things("duck", 2) / cards({2})) |
                   once(things("balloon", 3) / cards({3})));
  lesson.teach("1、2、3、4、5", "添上1个，就是下一个数。跟我读：|1，2，3，4，5。",
               afterCue(towers("red-apple", 1, 5)));
  lesson.teach("有几条小鱼",
               "从左边起，指一条，数{shu3}一条：|1，2，3，4。|最后数到4，就是4条小鱼。",
               counted("tropical-fish", 4).ring(4));
  lesson.teach("记一记",
               "一个一个数{shu3}，不漏掉，不重复：|1，2，3，4，5。|最后数到几，一共就是几。",
               counted("star", 5) / line("一共*5*颗", 54));
});

}  // namespace
}  // namespace kit::lessons
