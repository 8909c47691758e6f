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

const Level level46(46, [](Lesson& lesson) {
  lesson.tell({Backdrop::Farm, "hedgehog",
               (things("red-apple", 8, 4) | things("green-apple", 5, 3)) / ask("8+5=#"),
               "豆豆摘了8个红苹果，小刺猬摘了5个青苹果。一共有几个呢？",
               "8和2凑成10，再加剩下的3。|一共[8+5]个苹果，大家一起吃！"});
  lesson.teach("一共有几个", "盒子里有9个红苹果，|外面有4个青苹果。|合起来超过了10，怎样算才快呢？",
               (things("red-apple", 9) | things("green-apple", 4, 2)) / line("9+4=?"));
  lesson.teach("凑十法", "9个再添1个，盒子就满了。|从4里借1个给9，凑成10，还剩3个。|10+3=#。",
               makeTen("red-apple", "green-apple", 9, 4));
  lesson.teach("算一算", "算7+5，想：7和3凑成10。|把5分成3和2，先把3给7。|10+2=#，所以7+5=#。",
               makeTen("tangerine", "lemon", 7, 5));
  lesson.teach("记一记", "9和1，|8和2，|7和3，|6和4，都能凑成10。|看大数，分小数，凑成十，加剩数。",
               (once(bond(10, 9)) | once(bond(10, 8)) | once(bond(10, 7)) | once(bond(10, 6))) /
                   line("看大数，分小数，*凑成十*，加剩数", 50));
});

}  // namespace
}  // namespace kit::lessons
