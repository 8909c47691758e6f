// Fractions of a shape, perimeter and area, angles and symmetry.
#include <cmath>
#include <numbers>

#include "lessons/Lesson.h"
#include "lessons/figures/Geometry.h"

namespace kit::lessons {
namespace {

Figure shows(const Art& art) {
  return Figure().put(art.centred(), {});
}

/// A pizza cut into equal slices, of which the first `eaten` are gone: only their places are
/// dashed.
Art pizza(int eaten, int slices, double diameter) {
  constexpr Color cheese = 0xFFD66B;
  constexpr Color crust = 0xE39A45;
  constexpr Color sausage = 0xE5484D;
  constexpr double crustWidth = 16;
  constexpr double sausageRadius = 12;
  const double radius = diameter / 2;
  const auto toward = [](double degrees, double length) {
    const double radians = degrees * std::numbers::pi / 180;
    return Point{std::sin(radians), -std::cos(radians)} * length;
  };
  const auto arc = [](Point from, Point to, double r) {
    return concat(decimal(from.x), ' ', decimal(from.y), 'A', r, ' ', r, " 0 0 1 ", decimal(to.x),
                  ' ', decimal(to.y));
  };
  Art art;
  for (int slice = 0; slice < slices; ++slice) {
    const double start = 360.0 * slice / slices;
    const double end = 360.0 * (slice + 1) / slices;
    const std::string wedge =
        concat("M0 0L", arc(toward(start, radius), toward(end, radius), radius), 'Z');
    if (slice < eaten) {
      art.path(wedge, stroke(colors::ink, 3).dashed(12));
      continue;
    }
    art.path(wedge, Style(cheese).outlined(colors::ink, 3));
    const double inner = radius - crustWidth / 2;
    art.path(concat('M', arc(toward(start, inner), toward(end, inner), inner)),
             stroke(crust, crustWidth));
    const double middle = (start + end) / 2;
    const double spread = (end - start) / 5;
    art.circle(toward(middle - spread, radius * 0.62), sausageRadius, sausage)
        .circle(toward(middle + spread, radius * 0.62), sausageRadius, sausage)
        .circle(toward(middle, radius * 0.32), sausageRadius, sausage);
  }
  return art;
}

/// The pizza in its slices, the eaten ones gone, beside a question mark; the fraction answers it.
Figure askedFraction(int eaten, int slices) {
  constexpr double diameter = 260;
  Figure pie;
  pie.draw(pizza(eaten, slices, diameter)).saying(concat(slices, ' ', eaten));
  Figure answer;
  answer.write("?", {}, 90, chalk::yellow);
  const int question = answer.latest();
  answer.next().erase(question).draw(fraction(eaten, slices, chalk::yellow));
  return pie | answer;
}

/// The shape folded along its upright middle: the right half turns over onto the left, where the
/// two halves lie as one; then it opens again, and the fold stays dashed.
Figure foldedInHalf(const Art& shape) {
  const Art whole = shape.centred();
  const Rect box = whole.bounds();
  const Rect left{box.x, box.y, box.width / 2, box.height};
  const Rect right{box.centre().x, box.y, box.width / 2, box.height};
  Figure figure;
  figure.put(whole.cropped(left), {}).put(whole.cropped(right), {});
  const int rightHalf = figure.latest();
  figure.next(Pace::Spoken).erase(rightHalf).put(whole.mirrored().cropped(left), {});
  const int turned = figure.latest();
  figure.next().erase(turned).put(whole.cropped(right), {});
  return figure.draw(Art().line({box.centre().x, box.y - 22}, {box.centre().x, box.bottom() + 22},
                                stroke(chalk::yellow, 5).dashed(12)));
}

/// Paper folded in two with half of the shape drawn on it, to be cut out; then the shape, opened,
/// with the faint crease of its fold, which a last step dashes as its axis.
Figure cutFromFoldedPaper(const Art& shape) {
  constexpr Color crease = 0xB9AE9F;
  const Art whole = shape.centred();
  const Rect box = whole.bounds();
  const Rect paper = Rect{box.x, box.y, box.width / 2, box.height}.grown(18);
  Figure figure;
  figure.put(Art()
                 .rect(paper, Style(0xDCEBFF).outlined(0x7FA6D6, 3), 6)
                 .line({paper.right(), paper.y}, {paper.right(), paper.bottom()},
                       stroke(0x7FA6D6, 4).dashed(10)),
             {});
  const int sheet = figure.latest();
  figure.put(whole.cropped({box.x, box.y, box.width / 2, box.height}), {});
  const int half = figure.latest();
  figure.next().erase(sheet).erase(half).put(whole, {});
  figure.draw(
      Art().line({box.centre().x, box.y}, {box.centre().x, box.bottom()}, stroke(crease, 2)));
  return figure.next().draw(Art().line({box.centre().x, box.y - 22},
                                       {box.centre().x, box.bottom() + 22},
                                       stroke(chalk::yellow, 5).dashed(12)));
}

/// A rectangle with the little square of a right angle in each corner.
Art withRightAngles(Size size, Color color) {
  constexpr double mark = 30;
  Art art = filled(oblong(size), color);
  for (const double x : {-1.0, 1.0}) {
    for (const double y : {-1.0, 1.0}) {
      const Point corner{x * size.width / 2, y * size.height / 2};
      art.polyline({corner - Point{x * mark, 0}, corner - Point{x * mark, y * mark},
                    corner - Point{0, y * mark}},
                   stroke(chalk::pink, 5));
    }
  }
  return art;
}

/// What stands from step `step` on.
Figure from(int step, const Figure& figure) {
  Figure waiting;
  for (int wait = 1; wait < step; ++wait) {
    waiting.next();
  }
  return waiting.append(figure);
}

/// The names of a fraction's numbers, the one below first and then the one above, beside each.
Figure namedTerms(int numerator, int denominator) {
  constexpr double size = 48;
  Figure figure;
  figure.write(concat("分母是", denominator, "，写在下面"), {0, 46}, size)
      .next()
      .write(concat("分子是", numerator, "，写在上面"), {0, -44}, size);
  return figure;
}

/// A disc with its fraction beneath.
Figure part(int shaded, int parts) {
  return shows(pie(shaded, parts, 130)) / shows(fraction(shaded, parts));
}

const Level level99(99, [](Lesson& lesson) {
  lesson.tell({Backdrop::Room, "panda", askedFraction(1, 4),
               "豆豆把比萨平均切{qie1}成4块，熊猫吃了1块。熊猫吃了这个比萨的几分之几？",
               "平均分成4份，吃了其中的1份，|就是这个比萨的四分之一！"});
  lesson.teach("一半是二分之一", "把一个饼平均分成2份，|涂上其中的1份，|就是它的二分之一。",
               together(fractionOfPie(1, 2), afterCue(afterCue(line("读作：二分之一", 48)))));
  lesson.teach("分母和分子",
               "把饼平均分成8份，|涂上其中的3份，|就是八分之三。|分母8写在下面，|分子3写在上面。",
               fractionOfPie(3, 8) | namedTerms(3, 8));
  lesson.teach("涂色的和没涂色的",
               "纸条平均分成5份，|涂色的2份是五分之二，|没涂色的3份是五分之三。",
               shows(strip(2, 5, 560)) /
                   (lineUp({{fraction(2, 5), "涂色"}}) | lineUp({{fraction(3, 5), "没涂色"}})));
  lesson.teach("合一合，比一比", "四分之一再添四分之一，|合起来是四分之二。|它和二分之一一样大。",
               once(part(1, 4) | line("+") | part(1, 4)) | once(line("=") | part(2, 4)) |
                   once(line("=") | part(1, 2)));
});

const Level level100(100, [](Lesson& lesson) {
  lesson.tell(
      {Backdrop::Meadow, "ewe",
       together(beside(fencedPlot({"####", "####"}), line("每格边长{chang2}1米", 44)),
                ask("一圈是[(4+2)×2]米")),
       "豆豆要给菜地围一圈篱笆，每格边长{chang2}1米。篱笆要多长{chang2}呢？",
       "篱笆要围在菜地的外面。|沿着边数{shu3}一圈，周长{chang2}是[(4+2)×2]米。篱笆围好啦！"});
  lesson.teach("周长{chang2}",
               "绕图形一圈的长{chang2}度叫周长{chang2}，每格边长{chang2}1厘米。|"
               "沿着外面的边，一段一段数{shu3}一圈，|周长{chang2}是[(3+2)×2]厘米。",
               together(perimeter({"###", "###"}), line("每格边长{chang2}1厘米", 44)));
  lesson.teach(
      "面积",
      "图形的大小叫面积。|边长{chang2}1厘米的正方形，面积是1平方厘米。|数一数里面有几个方格，|"
      "面积是[3×2]平方厘米。",
      together(areaFromOneSquare({"###", "###"}), line("每格边长{chang2}1厘米", 44)));
  lesson.teach("拐弯的图形",
               "凹进去的边也要数{shu3}，|一段一段走一圈，不漏也不重{chong2}复。|它有6个方格，周长{"
               "chang2}却是12厘米。",
               perimeter({"#", "##", "###"}));
  lesson.teach(
      "记一记",
      "周长{chang2}数{shu3}外面的边，面积数{shu3}里面的格。|这两个图形都是4格，面积相等，|"
      "周长{chang2}却不一样。",
      together(beside(edgesCounted({"##", "##"}, colors::blue, 1),
                      edgesCounted({"####"}, colors::blue, 1)),
               afterCue(lines({"面积都是[2×2]平方厘米", "周长是[2×4]厘米和[(4+1)×2]厘米"}, 46))));
});

/// An angle whose vertex is chalk, since yellow is kept for results.
Art chalkAngle(double degrees, double armLength = 150) {
  return angle(degrees, armLength).circle({}, 8, chalk::white);
}

/// A right angle with its vertex and its two arms named.
Art namedRightAngle() {
  constexpr double arm = 200;
  constexpr double size = 34;
  return chalkAngle(90, arm)
      .text("顶点", {-48, 30}, size, chalk::white)
      .text("边", {arm / 2, 40}, size, chalk::white)
      .text("边", {-34, -arm / 2}, size, chalk::white);
}

/// Side by side as `row` lays them, from the smallest up, but each comes in the step given by
/// `order`, which lists the items as they are named.
Figure inTurns(const std::vector<Item>& items, const std::vector<int>& order) {
  constexpr double gap = 44;
  std::vector<Art> arts;
  std::vector<double> middles;
  double x = 0;
  for (const Item& item : items) {
    Art art = item.art.standing();
    art.add(lettering(item.label, 42), Point{0, 40});
    middles.push_back(x + art.bounds().width / 2);
    x += art.bounds().width + gap;
    arts.push_back(art);
  }
  Figure figure;
  for (const int index : order) {
    const std::size_t at = static_cast<std::size_t>(index);
    (index == order.front() ? figure : figure.next())
        .put(arts[at].centred(), {middles[at], arts[at].bounds().centre().y})
        .saying(items[at].label);
  }
  return figure;
}

const Level level101(101, [](Lesson& lesson) {
  lesson.tell(
      {Backdrop::Meadow, "honeybee",
       together(cutFromFoldedPaper(picture("butterfly", 320)),
                replaced(Figure(line("*?*条对称{chen4}轴")).next(), line("*1*条对称{chen4}轴"))),
       "豆豆先把纸对折再剪，剪出一只蝴蝶。它有几条对称{chen4}轴呢？",
       "折痕两边的样子一模一样。|蝴蝶有1条对称{chen4}轴，真漂亮！"});
  lesson.teach(
      "认识直角", "角有一个顶点和两条边，像这样的角是直角。|长方形有4个直角。",
      row({{namedRightAngle(), "直角"}, {withRightAngles({320, 190}, colors::blue), "4个直角"}}));
  lesson.teach("和直角比一比",
               "这是直角，|比直角小的角是锐角。|两条边成一条直线的角是平角，|"
               "比直角大、比平角小的角是钝角。",
               inTurns({{chalkAngle(45), "锐角"},
                        {chalkAngle(90), "直角"},
                        {chalkAngle(130), "钝角"},
                        {chalkAngle(180, 120), "平角"}},
                       {1, 0, 3, 2}));
  lesson.teach("轴对称{chen4}图形",
               "把蝴蝶沿着中间对折，|两边完全重{chong2}合，它是轴对称{chen4}图形。|"
               "打开来，这条折痕叫对称{chen4}轴。",
               foldedInHalf(picture("butterfly", 300)));
  lesson.teach("有几条对称{chen4}轴",
               "长方形|能横着折、竖着折，有2条对称{chen4}轴。|正方形|还能斜着折，一共有4条。",
               together(folds(filled(oblong({340, 190}), colors::blue), {90, 0}),
                        from(1, line("2条对称{chen4}轴", 46))) |
                   together(folds(filled(oblong({220, 220}), colors::red), {90, 0, 45, 135}),
                            from(1, line("4条对称{chen4}轴", 46))));
});

}  // namespace
}  // namespace kit::lessons
