// Fractions of a shape, perimeter and area, angles and symmetry.
#include "lessons/Lesson.h"
#include "lessons/figures/Geometry.h"

namespace kit::lessons {
namespace {

Figure shows(const Art& art) {
  return Figure().put(art.centred(), {});
}

/// The pie in its parts; the eaten part is coloured beside a question mark; the fraction answers
/// it.
Figure askedFraction(int shaded, int parts) {
  constexpr double diameter = 260;
  Figure pie;
  pie.draw(kit::lessons::pie(0, parts, diameter))
      .saying(concat(parts))
      .next()
      .draw(kit::lessons::pie(shaded, parts, diameter));
  Figure answer;
  answer.write("?", {}, 90, chalk::yellow);
  const int question = answer.latest();
  answer.next().erase(question).draw(fraction(shaded, parts));
  return pie | answer;
}

const Level level99(99, [](Lesson& lesson) {
  lesson.tell({Backdrop::Room, "panda", shows(picture("pizza", 150)) | askedFraction(1, 4),
               "豆豆把比萨平均切{qie1}成4块，熊猫吃了1块。这是多少个比萨呢？",
               "平均分成4份，取其中的1份，|就是1/4个比萨！"});
  lesson.teach("一半是二分之一", "把一个饼平均分成2份，|涂出其中的1份，|就是它的二分之一。",
               fractionOfPie(1, 2));
  lesson.teach("分母和分子",
               "平均分成8份，分母是8，写在下面；|涂了3份，分子是3，写在上面；|读作八分之三。",
               fractionOfPie(3, 8));
  lesson.teach("涂色的和没涂色的",
               "纸条平均分成5份，|涂色的2份是五分之二，|没涂色的3份是五分之三。",
               shows(strip(2, 5, 560)) /
                   (lineUp({{fraction(2, 5), "涂色"}}) | lineUp({{fraction(3, 5), "没涂色"}})));
  lesson.teach("合一合，比一比", "四分之一再添四分之一，|合起来是四分之二。|它和二分之一一样大。",
               once(shows(pie(1, 4, 150)) | line("+") | shows(pie(1, 4, 150))) |
                   once(shows(pie(2, 4, 150)) / shows(fraction(2, 4))) |
                   once(shows(pie(1, 2, 150)) / shows(fraction(1, 2))));
});

const Level level100(100, [](Lesson& lesson) {
  lesson.tell({Backdrop::Farm, "ewe", shows(tiled({"####", "####"})) / ask("一圈是[(4+2)×2]米"),
               "豆豆要给菜地围一圈篱笆，每格边长{chang2}1米。篱笆要多长{chang2}呢？",
               "沿着边数{shu3}一圈，|周长{chang2}是[(4+2)×2]米。篱笆围好啦！"});
  lesson.teach("周长{chang2}",
               "绕图形一圈的长{chang2}度叫周长{chang2}，每格边长{chang2}1厘米。|"
               "沿着外面的边，一段一段数{shu3}一圈，|周长{chang2}是[(3+2)×2]厘米。",
               perimeter({"###", "###"}));
  lesson.teach(
      "面积",
      "图形的大小叫面积，一个小方格是1平方厘米。|数一数里面有几个方格，|面积是[3×2]平方厘米。",
      area({"###", "###"}));
  lesson.teach("拐弯的图形",
               "凹进去的边也要数{shu3}，|一段一段走一圈，不漏也不重{chong2}复。|它有6个方格，周长{"
               "chang2}却是12厘米。",
               perimeter({"#", "##", "###"}));
  lesson.teach("记一记",
               "周长{chang2}数{shu3}外面的边，面积数{shu3}里面的格。|这两个图形都是4格，面积相等，|"
               "周长{chang2}却不一样。",
               lineUp({tiled({"##", "##"}), tiled({"####"})}) /
                   lines({"面积都是[2×2]平方厘米", "周长是[2×4]厘米和[(4+1)×2]厘米"}, 46));
});

const Level level101(101, [](Lesson& lesson) {
  lesson.tell({Backdrop::Meadow, "honeybee",
               together(folds(picture("butterfly", 320), {0}), ask("*1*条对称{chen4}轴")),
               "豆豆先把纸对折再剪，剪出一只蝴蝶。它有几条对称{chen4}轴呢？",
               "沿着折痕对折，两边完全重{chong2}合。|蝴蝶有1条对称{chen4}轴，真漂亮！"});
  lesson.teach(
      "认识直角", "角有一个顶点和两条边，像这样方方正正的是直角。|长方形有4个直角。",
      row({{angle(90, 200), "直角"}, {filled(oblong({320, 190}), colors::blue), "4个直角"}}));
  lesson.teach("和直角比一比",
               "比直角小的是锐角，|这是直角。|比直角大的是钝角，|两条边成一条直线的是平角。",
               row({{angle(45), "锐角"},
                    {angle(90), "直角"},
                    {angle(130), "钝角"},
                    {angle(180, 120), "平角"}}));
  lesson.teach("轴对称{chen4}图形",
               "把蝴蝶对折，两边能完全重{chong2}合，它是轴对称{chen4}图形。|这条折痕叫对称{chen4}"
               "轴，两边像照镜子。",
               folds(picture("butterfly", 300), {0}));
  lesson.teach("有几条对称{chen4}轴",
               "长方形|能横着折、竖着折，有2条对称{chen4}轴。|正方形|还能斜着折，一共有4条。",
               folds(filled(oblong({340, 190}), colors::blue), {90, 0}) |
                   folds(filled(oblong({220, 220}), colors::red), {90, 0, 45, 135}));
});

}  // namespace
}  // namespace kit::lessons
