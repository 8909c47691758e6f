/*
 * Draws the questions of the exam papers: a picture or a line of lettering with its answer, and
 * sometimes a few likely wrong answers. quizzesOf() gives a level's quizzes and takes the main one
 * from quizOf(), whose switch fills a general builder with words and pictures or falls back to
 * TopicCreator. A Quiz holds a question and a function, and each call of that function rolls a new
 * Fact. The functions copy what they need, as they run after their builder has returned.
 */
#include "exams/Quizzes.h"

#include "facts/module_Math/GamemodelUI/newCourses/TopicCreator.h"
#include "kit/figures/Clock.h"
#include "kit/figures/Money.h"
#include "kit/figures/Solids.h"
#include "platform/base/Random.h"

namespace kit::exams {
namespace {

using Names = std::vector<std::string>;
using app::module_Math::GamemodelUI::newCourses::TopicCreator;

// Both ends can come up, as oneOf() relies on: it asks for 0 to size − 1.
int roll(int low, int high) {
  return Random::current().between(low, high);
}

template <class T>
T oneOf(const std::vector<T>& all) {
  // `all` must not be empty. The result is a copy, so a list written in the call may vanish
  // afterwards.
  return all[roll(0, static_cast<int>(all.size()) - 1)];
}

Color anyColor() {
  return oneOf<Color>({colors::blue, colors::green, colors::orange, colors::purple, colors::red});
}

Art anyThing(double size) {
  return picture(oneOf<std::string>({"red-apple", "strawberry", "star", "tropical-fish",
                                     "tangerine", "baby-chick"}),
                 size);
}

/// Points down at `at`.
Art arrow(Point at) {
  return Art().polygon({{-13, -20}, {13, -20}, {0, 0}}, colors::red).moved(at);
}

Art rows(const Art& thing, int count, int columns, double pitch = 48) {
  Art art;
  for (int index = 0; index < count; ++index) {
    // Fills row by row: with 10 columns the thing of index 12 stands in column 2 of the second
    // row, both counted as the picture shows them from an index of 0 and a row of 1.
    art.add(thing, {index % columns * pitch, index / columns * pitch});
  }
  return art;
}

Art twoLines(const std::string& first, const std::string& second) {
  return lettering(first).add(lettering(second), {0, 54});
}

Quiz counting(int low, int high) {
  return {"有几个？", [=] {
            const int count = roll(low, high);
            // Above ten the rows hold ten things, so 13 shows as one full row and three more.
            return Fact{rows(anyThing(46), count, high > 10 ? 10 : 5), concat(count)};
          }};
}

/// Things side by side, in the order of their answers or the reverse, with an arrow on one.
Quiz compared(std::string ask, Names answers, std::function<Art(int index, Color)> thing,
              double spacing = 100) {
  return {std::move(ask), [=] {
            const int count = static_cast<int>(answers.size());
            const int asked = roll(0, count - 1);
            // Index 0 is the first answer, so `thing` has to draw its sizes in the order of the
            // answers. A negative pitch mirrors the row, with index 1 at −100 instead of 100, so
            // that the place tells nothing about the answer.
            const double pitch = roll(0, 1) == 0 ? spacing : -spacing;
            const Color color = anyColor();
            Art art;
            for (int index = 0; index < count; ++index) {
              art.add(thing(index, color).standing(), {index * pitch, 0});
            }
            // The arrow ends 6 above the tallest things given here, which are 84 high. One colour
            // serves for the whole row, leaving size as the difference.
            return Fact{art.add(arrow({asked * pitch, -90})), answers[asked]};
          }};
}

/// Figures in any colour, by their names.
Quiz named(std::string ask, std::function<std::vector<Fact>(Color)> all) {
  return {std::move(ask), [=] { return oneOf(all(anyColor())); }};
}

/// Ribbons one under the other, from their left ends, with an arrow on one from the left.
Quiz lengths(std::string ask, Names answers) {
  return {std::move(ask), [=] {
            const int count = static_cast<int>(answers.size());
            const int asked = roll(0, count - 1);
            std::vector<int> order(count);
            std::iota(order.begin(), order.end(), 0);
            if (roll(0, 1) == 0) {
              std::ranges::reverse(order);
            }
            const Color color = anyColor();
            Art art;
            for (int row = 0; row < count; ++row) {
              // order[row] is the number of the answer. Two ribbons are 200 and 90 long, three
              // 200, 140 and 80, so the first answer must be the longest.
              const double length = 200 - order[row] * (count == 2 ? 110 : 60);
              art.rect({0, row * 44.0, length, 24}, color, 12);
              if (order[row] == asked) {
                art.polygon({{-40, row * 44.0 - 1}, {-40, row * 44.0 + 25}, {-14, row * 44.0 + 12}},
                            colors::red);
              }
            }
            return Fact{art, answers[asked]};
          }};
}

/// A beam on a post, down on the heavier side.
Quiz balance() {
  return {
      "箭头指的一边是轻还是重？", [] {
        const bool leftIsHeavy = roll(0, 1) == 0;
        const bool asksLeft = roll(0, 1) == 0;
        // y grows downwards. With −12° the left end has y = −120 · sin(−12°), about 25, and so
        // hangs lower, on the heavier side.
        const double tilt = (leftIsHeavy ? -12 : 12) * std::numbers::pi / 180;
        const Point left{-120 * std::cos(tilt), -120 * std::sin(tilt)};
        const Point right{-left.x, -left.y};
        Art art;
        art.polygon({{0, 0}, {-26, 60}, {26, 60}}, colors::sand);
        art.line(left, right, stroke(colors::ink, 8));
        const Art heavy =
            picture(oneOf<std::string>({"watermelon", "pineapple", "teddy-bear"}), 72);
        const Art light = picture(oneOf<std::string>({"strawberry", "cherries", "maple-leaf"}), 56);
        art.add(leftIsHeavy ? heavy : light, left - Point{0, 32});
        art.add(leftIsHeavy ? light : heavy, right - Point{0, 32});
        art.add(arrow((asksLeft ? left : right) - Point{0, 70}));
        // Equal flags mean the arrow is on the heavy side: asked left and heavy left, or asked
        // right and heavy right.
        return Fact{art, asksLeft == leftIsHeavy ? "重" : "轻"};
      }};
}

/// Shapes with and without a line that folds them onto themselves.
Quiz symmetry() {
  return named("是对称图形吗？", [](Color color) {
    const Art scalene = Art().polygon({{-70, 45}, {75, 45}, {-70, -50}}, color);
    const Art leaning = Art().polygon({{-40, -40}, {80, -40}, {40, 40}, {-80, 40}}, color);
    const Art uneven = Art().polygon({{-60, -45}, {50, -30}, {70, 45}, {-45, 30}}, color);
    const Art kite = Art().polygon({{0, -60}, {45, -10}, {0, 60}, {-45, -10}}, color);
    const Art house = Art().polygon({{0, -60}, {60, -10}, {60, 50}, {-60, 50}, {-60, -10}}, color);
    // One figure is picked from each group first, then named() picks between the two, so both
    // answers are equally likely.
    return std::vector<Fact>{{oneOf<Art>({kite, house, picture("butterfly", 120)}), "对称"},
                             {oneOf<Art>({scalene, leaning, uneven}), "不对称"}};
  });
}

Quiz sorted(std::string ask, std::vector<std::pair<std::string, Names>> kinds) {
  return {std::move(ask), [=] {
            // The kind is chosen before the picture, so a kind with more pictures does not come up
            // more often.
            const auto [answer, pictures] = oneOf(kinds);
            return Fact{picture(oneOf(pictures), 110), answer};
          }};
}

Quiz shapes(int level) {
  return named("是什么图形？", [=](Color color) {
    const Art triangle = Art().polygon({{roll(-2, 2) * 20.0, -45}, {55, 45}, {-55, 45}}, color);
    const Art circle = Art().circle({}, 50, color);
    const Art square = Art().rect({0, 0, 92, 92}, color);
    // Level 6 has two answers, so one of the other shapes is enough. The later levels build up a
    // list: 7 has triangle and circle, 8 also the square, 22 the rectangle in its place, 23 the
    // ellipse too and 24 the trapezium.
    if (level == 6) {
      return std::vector<Fact>{{triangle, "三角形"}, {oneOf<Art>({circle, square}), "不是三角形"}};
    }
    std::vector<Fact> all{{triangle, "三角形"}, {circle, "圆形"}};
    // A square is a rectangle too, so the two never stand against each other.
    if (level >= 22) {
      all.push_back({Art().rect({0, 0, 150, 76}, color), "长方形"});
    } else if (level >= 8) {
      all.push_back({square, "正方形"});
    }
    if (level >= 23) {
      all.push_back({Art().ellipse({}, {78, 42}, color), "椭圆形"});
    }
    if (level >= 24) {
      all.push_back({Art().polygon({{-35, -40}, {35, -40}, {70, 40}, {-70, 40}}, color), "梯形"});
    }
    return all;
  });
}

Quiz solids(int level) {
  return named("是什么形状？", [=](Color color) {
    std::vector<Fact> all{{Block::cube(70).art(color), "正方体"}};
    // Level 38 sets the cube against a cone and asks no more than cube or not; from 39 on the
    // other figure has a name of its own.
    all.push_back(level == 38 ? Fact{cone({80, 100}, color), "不是正方体"}
                              : Fact{Block{{140, 50}, 60}.art(color), "长方体"});
    if (level == 40) {
      all.push_back({sphere(100, color), "球"});
    }
    return all;
  });
}

/// A thing at one of several places around a landmark.
Quiz placed(std::string ask, Art landmark, std::vector<std::pair<std::string, Point>> places) {
  return {std::move(ask), [=] {
            const auto [answer, at] = oneOf(places);
            const Art ball = Art().circle({}, 17, Style(anyColor()).outlined(colors::ink, 2));
            // The landmark is copied for each draw, so the ball is added to the copy and the kept
            // one stays bare.
            return Fact{Art(landmark).add(ball, at), answer};
          }};
}

Quiz ordinal(int low, int high) {
  return {"从左数，箭头指着第几个？", [=] {
            const int place = roll(low, high);
            // There are always `high` things, so the length of the row gives nothing away; place 7
            // puts the arrow at 6 × 48 = 288.
            return Fact{rows(anyThing(46), high, high).add(arrow({(place - 1) * 48.0, -26})),
                        concat(place)};
          }};
}

Quiz sequence(int length) {
  return {"问号是几？", [=] {
            // Up to 11 − length, so that the last number is 10 at most: three numbers start at 8
            // at the latest. From 4 with 5 hidden the line reads 4 ? 6.
            const int first = roll(1, 11 - length);
            const int hidden = first + roll(0, length - 1);
            std::string text;
            for (int number = first; number < first + length; ++number) {
              text += number == hidden ? "?  " : concat(number, "  ");
            }
            return Fact{lettering(text), concat(hidden)};
          }};
}

Quiz twoRows(std::string ask, bool mayBeEqual) {
  return {std::move(ask), [=] {
            const int upper = roll(2, 4);
            // Equal in half the draws if that is allowed, otherwise one more or one fewer. The
            // lower row has 1 to 5 things and fits into five columns.
            const int lower = mayBeEqual && roll(0, 1) == 0 ? upper : upper + oneOf<int>({-1, 1});
            const Art art = rows(picture("rabbit-face", 46), upper, 5)
                                .add(rows(picture("carrot", 46), lower, 5), {0, 54});
            if (mayBeEqual) {
              return Fact{art, upper == lower ? "一样多" : "不一样多"};
            }
            return Fact{art, upper > lower ? "小兔多" : "小兔少"};
          }};
}

Quiz sums(int limit) {
  return {"得数是几？", [=] {
            // With a limit of 20, a whole of 17 takes a part from 1 to 7, as in 12 + 5 or 17 − 5,
            // and the units stay within their ten. 20 is always 10 + 10 or 20 − 10. Up to 10 the
            // part ends at whole − 1, so neither number is 0.
            const int whole = roll(limit / 2 + 1, limit);
            // Nothing is carried or borrowed yet.
            const int part =
                whole > 10 && whole < 20 ? roll(1, whole - 10) : roll(1, std::min(whole - 1, 10));
            const int other = whole == 20 ? 10 : part;
            return roll(0, 1) == 0
                       ? Fact{lettering(concat(whole - other, '+', other)), concat(whole)}
                       : Fact{lettering(concat(whole, '-', other)), concat(whole - other)};
          }};
}

Quiz money(const std::string& unitName, int unit) {
  return {concat("一共是几", unitName, "？"), [=] {
            Art art;
            int total = 0;
            // Two pieces, one under the other, with y as both counter and row. The total counts in
            // the unit asked, such as 5 + 2 = 7, while coin() and banknote() get the value times
            // the unit.
            for (const double y : {0, 1}) {
              const int value = unit == jiao ? oneOf<int>({1, 5}) : oneOf<int>({1, 2, 5});
              total += value;
              art.add(unit == yuan ? banknote(value * unit, 120) : coin(value * unit, 100),
                      {y * 126, 0});
            }
            return Fact{art, concat(total)};
          }};
}

Quiz generated(int level) {
  return {"得数是几？", [=] {
            const auto topic = TopicCreator::fun(level);
            Fact fact{lettering(replaceFirst(topic.question, "=?", "")), topic.answer};
            for (const std::string& option : topic.options) {
              // The right answer is left out; the other options become misses, which
              // Deck::options() offers before its own near numbers.
              if (option != topic.answer) {
                fact.misses.push_back(option);
              }
            }
            return fact;
          }};
}

Fact remainder() {
  const int divisor = roll(3, 9);
  // Starts at 1, so the division never comes out even. Divisor 7, rest 3 and a quotient of 4 give
  // 31 ÷ 7 and the answer 3.
  const int rest = roll(1, divisor - 1);
  return {lettering(concat(divisor * roll(2, 9) + rest, "÷", divisor)), concat(rest)};
}

Fact dayNearToday() {
  const int today = roll(2, 9);
  // 0, 1 and 2 stand for the day before, today and the day after, and also index the names. With
  // today from 2 to 9 the day asked lies between 1 and 10.
  const int day = roll(0, 2);
  return {twoLines(concat("今天", today, "日"), concat(today + day - 1, "日是？")),
          Names{"昨天", "今天", "明天"}[day]};
}

Fact nextWeekday() {
  const Names days{"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};
  const int day = roll(0, 6);
  return {lettering(days[day] + "过后"), days[(day + 1) % 7]};
}

Fact seat() {
  const int column = roll(1, 5);
  Art art = rows(Art().rect({-17, -17, 34, 34}, colors::sand, 6), 15, 5, 40);
  return {art.add(picture("star", 38), {(column - 1) * 40.0, roll(0, 2) * 40.0}), concat(column)};
}

Fact route() {
  const int across = roll(1, 5);
  const int down = roll(1, 2);
  // The cells have their corner at the origin, not their middle, so the route follows the grid's
  // lines. It stays within 5 by 2 cells, and 3 across and 2 down make 5.
  Art art = rows(Art().rect({0, 0, 44, 44}, stroke(colors::grey, 2)), 10, 5, 44);
  art.polyline({{0, 0}, {across * 44.0, 0}, {across * 44.0, down * 44.0}}, stroke(colors::red, 6));
  return {art, concat(across + down)};
}

Fact fraction() {
  const int parts = roll(2, 6);
  const int taken = roll(1, parts - 1);
  Art art;
  for (int part = 0; part < parts; ++part) {
    art.rect({part * 220.0 / parts, 0, 220.0 / parts, 70},
             Style(part < taken ? colors::orange : colors::white).outlined(colors::ink, 3));
  }
  // One half is not asked as two quarters as well.
  if (std::gcd(parts, taken) != 1) {
    return fraction();
  }
  // The unshaded part, and the parts counted without the shaded ones.
  Names misses{concat(parts - taken, '/', parts)};
  if (parts - taken != taken && parts - taken > 1) {
    misses.push_back(concat(taken, '/', parts - taken));
  }
  return {art, concat(taken, '/', parts), misses};
}

Fact rectangle() {
  const int width = roll(4, 9);
  const int height = roll(2, 3);
  const bool asksArea = roll(0, 1) == 0;
  // 5 by 2 gives area 10, perimeter 14 and half of that 7. At 6 by 3 area and perimeter are both
  // 18, so a miss can equal the answer; Deck::options() skips it.
  const int area = width * height;
  const int perimeter = 2 * (width + height);
  // Area and perimeter taken for each other, and only half the perimeter.
  return {twoLines(concat("长", width, " 宽", height), asksArea ? "面积" : "周长"),
          concat(asksArea ? area : perimeter),
          asksArea ? Names{concat(perimeter), concat(width + height)}
                   : Names{concat(area), concat(width + height)}};
}

std::vector<Fact> angles(Color color) {
  const auto angle = [color](double degrees) {
    const Art arm = Art().line({}, {95, 0}, stroke(color, 6));
    return Art(arm).add(arm.turned(-degrees));
  };
  return {
      {angle(roll(3, 6) * 10), "锐角"}, {angle(90), "直角"}, {angle(roll(12, 15) * 10), "钝角"}};
}

Art post(double width, double height, Color color) {
  return Art().rect({0, 0, width, height}, color, 6);
}

}  // namespace

Art lettering(const std::string& text) {
  return Art().text(text, {}, 42, colors::ink);
}

namespace {

// The main quiz of a level. Levels without a case of their own get their question from
// generated().
Quiz quizOf(int level) {
  switch (level) {
    case 1:
      return counting(1, 5);
    case 2:
      return counting(6, 10);
    case 3:
      return compared("箭头指的是大还是小？", {"大", "小"}, [](int index, Color color) {
        return Art().circle({}, 42 - index * 22, color);
      });
    case 4:
      return compared("箭头指的有多高？", {"最高", "中等", "最矮"},
                      [](int index, Color color) { return post(44, 84 - index * 28, color); });
    case 5:
      return {"是1个还是许多？", [] {
                const bool isOne = roll(0, 1) == 0;
                return Fact{rows(anyThing(46), isOne ? 1 : roll(7, 10), 5), isOne ? "1个" : "许多"};
              }};
    case 6:
    case 7:
    case 8:
    case 22:
    case 23:
    case 24:
      return shapes(level);
    case 9:
      return sorted(
          "是白天还是黑夜？",
          {{"白天", {"sun", "sun-with-face", "sun-behind-small-cloud", "rainbow"}},
           {"黑夜", {"crescent-moon", "night-with-stars", "milky-way", "bridge-at-night"}}});
    case 10:
      return sorted("是早晨还是晚上？",
                    {{"早晨", {"sunrise", "sunrise-over-mountains", "rooster"}},
                     {"晚上", {"crescent-moon", "night-with-stars", "bridge-at-night"}}});
    case 11:
      return placed("球在桌子的哪一面？",
                    Art().polyline({{-55, 60}, {-55, 0}, {-70, 0}, {70, 0}, {55, 0}, {55, 60}},
                                   stroke(colors::ink, 8)),
                    {{"上面", {0, -22}}, {"下面", {0, 44}}});
    case 12:
      // In front is the negative x, which holds as long as the duck's picture faces left.
      return placed("球在小鸭的哪一面？", picture("duck", 100),
                    {{"前面", {-85, 28}}, {"后面", {85, 28}}});
    case 13:
      return placed("球在树的哪一边？", picture("deciduous-tree", 100),
                    {{"左边", {-80, 28}}, {"右边", {80, 28}}});
    case 14:
      return ordinal(1, 5);
    case 15:
      return ordinal(6, 10);
    case 16:
      return sequence(3);
    case 17:
      return {
          "是单数还是双数？", [] {
            const int number = roll(1, 10);
            return Fact{lettering(concat(number)).scaled(1.6), number % 2 == 1 ? "单数" : "双数"};
          }};
    case 18:
      return compared("箭头指的是粗还是细？", {"粗", "细"},
                      [](int index, Color color) { return post(60 - index * 44, 84, color); });
    case 19:
      return compared("箭头指的有多粗？", {"最粗", "中等", "最细"},
                      [](int index, Color color) { return post(70 - index * 28, 84, color); });
    case 20:
      return twoRows("小兔和萝卜一样多吗？", true);
    case 21:
      return twoRows("和萝卜比，小兔多还是少？", false);
    case 25:
      return {"是哪一天？", dayNearToday};
    case 26:
      return {"后一天是几日？", [] {
                // Ends at 9, so the next day is 10 at most and no month has to be turned.
                const int day = roll(1, 9);
                return Fact{lettering(concat(roll(1, 10), "月", day, "日")), concat(day + 1)};
              }};
    case 27:
      return placed("上北下南，球在房子的哪一面？", picture("house", 70),
                    {{"北面", {0, -56}}, {"南面", {0, 56}}, {"西面", {-70, 0}}, {"东面", {70, 0}}});
    case 28:
      // The tree stands at x 125: a ball at 62 is nearer to the house than the tree, one at 200
      // farther.
      return placed("和树比，球离房子远还是近？",
                    picture("house", 80).add(picture("deciduous-tree", 70), {125, 4}),
                    {{"近", {62, 20}}, {"远", {200, 20}}});
    case 29:
      return counting(11, 20);
    case 30:
      return sums(5);
    case 31:
      return sums(10);
    case 32:
      return sums(20);
    case 33:
      return money("分", fen);
    case 34:
      return money("角", jiao);
    case 35:
      return money("元", yuan);
    case 36:
    case 37:
      return sorted("属于哪一类？", {{"水果", {"red-apple", "banana", "grapes", "peach"}},
                                     {"动物", {"elephant", "duck", "turtle", "rabbit"}},
                                     {"车辆", {"bus", "tractor", "automobile", "bicycle"}},
                                     {"衣物", {"socks", "t-shirt", "dress", "jeans"}}});
    case 38:
    case 39:
    case 40:
      return solids(level);
    case 41:
      return sorted("是哪个季节？", {{"春天", {"seedling", "cherry-blossom"}},
                                     {"夏天", {"watermelon", "beach-with-umbrella"}},
                                     {"秋天", {"maple-leaf", "fallen-leaf"}},
                                     {"冬天", {"snowman", "snowflake"}}});
    case 42:
      return {"第二天是星期几？", nextWeekday};
    case 43:
      return {"钟面上是几时？", [] {
                const int hour = roll(1, 12);
                return Fact{clockFace({hour, 0}, 150), concat(hour)};
              }};
    case 44:
      return {"从左数，星星在第几列？", seat};
    case 45:
      return {"红色路线走了几格？", route};
    case 78:
      return {"余数是几？", remainder};
    case 99:
      return {"涂色部分是几分之几？", fraction};
    case 100:
      return {"长方形的周长或面积是多少？", rectangle};
    case 101:
      return named("是什么角？", angles);
    default:
      return generated(level);
  }
}

}  // namespace

// The main quiz has to stay first, as a later paper reviews a level by the front of this list
// alone. The list is never empty, which Plan::own() needs for its remainder.
std::vector<Quiz> quizzesOf(int level) {
  const auto higher = [](int index, Color color) { return post(44, 84 - index * 44, color); };
  switch (level) {
    case 3:
      return {quizOf(3), lengths("箭头指的是长还是短？", {"长", "短"}),
              compared("箭头指的是高还是矮？", {"高", "矮"}, higher)};
    case 18:
      return {quizOf(18), balance(),
              compared(
                  "箭头指的书是厚还是薄？", {"厚", "薄"},
                  [](int index, Color color) {
                    const double thickness = index == 0 ? 46 : 12;
                    return Art()
                        .rect({0, 0, 120, thickness}, Style(color).outlined(colors::ink, 3), 4)
                        .rect({104, 3, 10, thickness - 6}, colors::white);
                  },
                  150)};
    case 19:
      return {quizOf(19), lengths("箭头指的有多长？", {"最长", "中等", "最短"})};
    case 101:
      return {quizOf(101), symmetry()};
    default:
      return {quizOf(level)};
  }
}

}  // namespace kit::exams
