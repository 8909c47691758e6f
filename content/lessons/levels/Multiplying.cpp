// The times tables, and multiplying larger numbers.
#include "lessons/Lesson.h"
#include "lessons/figures/Everyday.h"

#include <numbers>

namespace kit::lessons {
namespace {

/// An octopus with its eight legs spread below it, so that they can be counted.
Art octopus() {
  constexpr Color skin = 0xF0766E;
  constexpr Color shade = 0xC9544D;
  constexpr int legs = 8;
  Art art;
  for (int leg = 0; leg < legs; ++leg) {
    // The offset is counted from the middle of the row, from -3.5 to 3.5, so the legs spread
    // evenly to both sides and none hangs at the centre.
    const double place = leg - (legs - 1) / 2.0;
    // Sway shifts only the control point of the curve, so neighbouring legs bend opposite ways
    // while their ends stay evenly spaced. Leg 0 starts at x = -28, bends towards -45.5 and ends
    // at -45.5.
    const double sway = leg % 2 == 0 ? -7 : 7;
    art.path(concat("M", decimal(place * 8), " -10Q", decimal(place * 11 + sway), " 18 ",
                    decimal(place * 13), " 42"),
             stroke(skin, 8));
  }
  // The body is drawn after the legs, so that it lies over their upper ends.
  art.ellipse({0, -34}, {40, 36}, Style(skin).outlined(shade, 3));
  for (const double eye : {-15.0, 15.0}) {
    art.circle({eye, -28}, 7, Style(colors::white));
    art.circle({eye, -27}, 4, Style(colors::ink));
  }
  return art;
}

/// Plates with as many things on each, and that number written under every plate, so that "4个3"
/// is seen as four 3s: one step.
Figure platesNumbered(const std::string& name, int plates, int each) {
  // The loop below takes the first `plates` marks to be the plates themselves. If `groups` put
  // anything ahead of them, the numbers would land under the wrong things.
  Figure figure = groups(name, plates, each);
  for (int plate = 0; plate < plates; ++plate) {
    const Rect box = figure.marks()[static_cast<std::size_t>(plate)].box();
    figure.write(concat(each), {box.centre().x, box.bottom() + 30}, 44);
  }
  return figure;
}

/// A staircase of groups, one more on each step from `fromRow` up to `rows`, as each line of a
/// times table adds one more of its number: one step.
Figure oneMoreEachTime(const Art& group, int rows, int fromRow = 1) {
  const Rect box = group.bounds();
  // One pitch serves across and down, taken from the larger side, so that neither a wide nor a
  // tall group overlaps its neighbours.
  const double pitch = std::max(box.width, box.height) + 4;
  Figure figure;
  // `fromRow` counts from 1 and `row` from 0, so line `row` holds row + 1 groups. With `rows` 6
  // and `fromRow` 4, the lines hold 4, 5 and 6 groups.
  for (int row = fromRow - 1; row < rows; ++row) {
    Art line;
    for (int index = 0; index <= row; ++index) {
      line.add(group, Point{index * pitch, 0});
    }
    // The height is counted from the first line of the whole staircase, not from `fromRow`. A
    // later part therefore fits straight below an earlier one when the two are appended, as the
    // table of 6 does.
    figure.draw(line.moved({0, row * pitch}));
  }
  return figure;
}

/// Six dots on a card, as a group of 6.
Art sixDots() {
  Art art = Art().rect(Rect::around({}, {40, 52}), Style(colors::white), 8);
  for (int index = 0; index < 6; ++index) {
    // The whole-number division must come before the product with 15.0, as it picks the row: index
    // 3 gives column 1 and row 1, so the dot lies at (8, 0).
    art.circle({index % 2 * 16.0 - 8, index / 2 * 15.0 - 15}, 5, Style(colors::blue));
  }
  return art;
}

/// Three twelves in blocks; a loop round each ten, as 10×3 is worked; then round each 2 ones,
/// as 2×3 is.
Figure twelvesSplit() {
  constexpr int twelves = 3;
  // `blocks(12)` draws its ten, its two ones and then its number.
  constexpr int marksEach = 4;
  Figure figure = once(blocks(12) | blocks(12) | blocks(12));
  // The marks are asked for afresh at each call, because the figure is drawn on between calls. The
  // loops come after the twelve marks of the blocks, so the numbering still holds: part 1 of the
  // last twelve is mark 2 * 4 + 1 = 9.
  const auto box = [&](int twelve, int part) {
    return figure.marks()[static_cast<std::size_t>(twelve * marksEach + part)].box();
  };
  figure.next();
  for (int twelve = 0; twelve < twelves; ++twelve) {
    figure.draw(Art().rect(box(twelve, 0).grown(5), stroke(chalk::pale, 4), 10));
  }
  figure.next();
  // Parts 1 and 2 are the two ones, joined into one box so that a single loop holds both. Part 3,
  // the number, stays outside.
  for (int twelve = 0; twelve < twelves; ++twelve) {
    figure.draw(
        Art().rect(box(twelve, 1).united(box(twelve, 2)).grown(5), stroke(colors::blue, 4), 10));
  }
  return figure;
}

/// Six octopuses in two rows, far enough apart for their legs not to tangle, each with the 8 of its
/// legs under it, so that six 8s are seen.
Art sixOctopuses() {
  // The legs of one octopus reach about 50 to each side of its middle, so a pitch of 124 leaves
  // some 24 clear between neighbours. The row pitch also has to hold the 8 written 98 below each
  // middle.
  constexpr double pitch = 124;
  constexpr double rowPitch = 214;
  Art art;
  for (int index = 0; index < 6; ++index) {
    // The remainder gives the column and the whole-number quotient the row: index 4 stands at
    // (124, 214).
    const Point at{index % 3 * pitch, index / 3 * rowPitch};
    art.add(octopus(), at);
    art.add(lettering("8", 46), at + Point{0, 98});
  }
  return art;
}

/// A tied bunch of `count` flowers, their stems gathered by a bow.
Art bouquet(const std::string& flower, int count) {
  // The angle between neighbouring stems, in degrees.
  constexpr double fan = 16;
  Art art;
  const Point tie{0, 70};
  for (int index = 0; index < count; ++index) {
    // The fan is balanced about the upright: four flowers stand at -24, -8, 8 and 24 degrees, and
    // a single one at 0.
    const double angle = (index - (count - 1) / 2.0) * fan;
    const double radians = angle * std::numbers::pi / 180;
    // The heads lie on an arc of radius 96 about the tie. The cosine is subtracted because y grows
    // downwards; at 0 degrees the head is at (0, -26).
    const Point head{std::sin(radians) * 96, 70 - std::cos(radians) * 96};
    // The stem goes in before its flower, so that the flower covers its end.
    art.line(tie, head, stroke(0x4C9A4A, 5));
    art.add(picture(flower, 62).turned(angle), head);
  }
  art.line(tie, tie + Point{0, 30}, stroke(0x4C9A4A, 8));
  // The two halves of the bow meet at the tie and are drawn last, over the place where the stems
  // cross.
  art.polygon({tie, tie + Point{-20, -12}, tie + Point{-20, 12}}, Style(colors::red));
  art.polygon({tie, tie + Point{20, -12}, tie + Point{20, 12}}, Style(colors::red));
  return art;
}

/// An open box of crayons, their tips showing over its edge.
Art crayonBox() {
  constexpr Color tips[] = {colors::red,   colors::orange, colors::sun,
                            colors::green, colors::blue,   colors::purple};
  Art art;
  for (std::size_t index = 0; index < std::size(tips); ++index) {
    // Six crayons stand from x = -40 to 40, each 12 wide, so they fill -46 to 46 inside a box that
    // runs from -52 to 52. A seventh would stick out at the side.
    const double x = -40 + static_cast<double>(index) * 16;
    art.rect({x - 6, -34, 12, 30}, Style(tips[index]));
    art.polygon({{x - 6, -34}, {x, -46}, {x + 6, -34}}, Style(tips[index].darker(0.2)));
  }
  // The front of the box is drawn after the crayons and starts at y = -12, hiding their lower
  // ends, which reach down to -4.
  art.rect({-52, -12, 104, 56}, Style(0x3FA9F5).outlined(0x2F86C4, 3), 6);
  art.rect({-34, 4, 68, 22}, Style(colors::white), 4);
  return art;
}

const Level level56(56, [](Lesson& lesson) {
  lesson.tell({Backdrop::Room, "cat",
               under(platesNumbered("cherries", 4, 3) / askFirst("一共*?*串", "3×4=#"),
                     stacked({line("3+3+3+3", 56), line("@34", 56)}, 56), Comes::inTurn),
               "豆豆摆了4盘樱桃，每盘3串。小猫问：不用加法，能算出一共几串吗？",
               "|4个3相加，可以用乘法。|想口诀@34，一共[3×4]串樱桃，开饭啦！"});
  lesson.teach("乘法是几个几", "每盘2个苹果，有3盘，|就是3个2相加。|写成乘法，2×3=#，口诀是@23。",
               platesNumbered("red-apple", 3, 2) / lines({"2+2+2=#", "2×3=#   @23"}, 60));
  // The three spans match the three groups the voice reads: the rhymes of 1 and 2 together, then
  // those of 3, then those of 4.
  lesson.teach("1到4的口诀", "跟我读：|@11，@12，@22；|@13，@23，@33；|@14，@24，@34，@44。",
               afterCue(rhymes(1, 2) | rhymes(3, 3) | rhymes(4, 4)));
  // Each `afterCue` holds its part back by one more bar of the text. The table and the staircase
  // wait for the first bar, and the line with both products, nested twice, for the second.
  lesson.teach(
      "5的口诀", "每次多一个5：|@15，@25，@35，@45，@55。|算5×4，就想@45。",
      together(afterCue(beside(timesTableRinged(5, 4),
                               oneMoreEachTime(picture("hand-with-fingers-splayed-light", 58), 5))),
               afterCue(afterCue(line("5×4=#   4×5=#", 54)))));
  lesson.teach(
      "6的口诀", "每次多一个6：|@16，@26，@36；|@46，@56，@66。|一句口诀，能算两道乘法。",
      together(afterCue(beside(
                   timesTableRinged(6, 4, 3),
                   Figure(oneMoreEachTime(sixDots(), 3)).append(oneMoreEachTime(sixDots(), 6, 4)))),
               afterCue(afterCue(afterCue(line("4×6=#   6×4=#", 54))))));
});

const Level level57(57, [](Lesson& lesson) {
  // The braces after 只 hold the reading of the counting word, zhi1, since the same character is
  // read zhi3 when it means "only".
  lesson.tell(
      {Backdrop::Sea, "whale",
       beside(looped(lineUp({{sixOctopuses(), "", "6 8 8 8 8 8 8"}}), "每只8条腿", chalk::white) /
                  (Figure().draw(picture("socks", 170)) | askFirst("*?*只袜子", "8×6=#")),
              stacked({line("8+8+8+8+8+8", 50), line("@68", 50)}, 50), Comes::inTurn),
       "海底来了6只章鱼，每只{zhi1}有8条腿。豆豆要准备多少只袜子呢？",
       "|6个8相加，可以用乘法。|想口诀@68，一共要准备[8×6]只袜子！"});
  // The second argument is the number of rhymes read before the voice pauses: 3 here, 4 in the
  // table of 8 and 5 in that of 9. It has to change together with the bars in the text.
  lesson.teach("7的口诀", "一个星期有7天，一起读：|@17，@27，@37；|@47，@57，@67，@77。",
               replaced(week(), timesTable(7, 3)));
  lesson.teach("8的口诀", "每次多一个8：|@18，@28，@38，@48；|@58，@68，@78，@88。",
               afterCue(timesTable(8, 4)));
  lesson.teach("9的口诀", "每次多一个9：|@19，@29，@39，@49，@59；|@69，@79，@89，@99。",
               afterCue(timesTable(9, 5)));
  lesson.teach("用口诀算", "每行9颗星，有3行。|算9×3，把小的数放在前面想：@39。",
               things("star", 27, 9) / once(line("9×3=#", 60) | line("@39", 56)));
});

const Level level65(65, [](Lesson& lesson) {
  const Item bunch{bouquet("tulip", 4), "4朵", "4"};
  lesson.tell({Backdrop::Meadow, "butterfly",
               under((lineUp({bunch, bunch, bunch}) | things("tulip", 2, 1)) /
                         askFirst("一共*?*朵", "4×3+2=#"),
                     stacked({line("^4×3^+2", 50), line(concat("=", 4 * 3, "+2=#"), 50)}, 50),
                     Comes::inTurn),
               "豆豆扎了3束花，每束4朵，旁边还有2朵。一共有几朵？",
               "|先算乘法，再加2。|4×3=#，12+2=#，一共[4×3+2]朵花，真好看！"});
  // Only the working is taken from `inTwoSteps`, as the peaches are the picture here; the lessons
  // below hand over its whole result. The product 15 comes first, then 15+2=17.
  lesson.teach("几个几，还多几个",
               "3盘桃子，每盘5个，|旁边还有2个。|列式是5×3+2，|先算盘子里的，5×3=#，|"
               "再加旁边的，得[5×3+2]。",
               (groups("peach", 3, 5) | things("peach", 2, 1)) / inTwoSteps("5×3+2").working);
  lesson.teach("乘减", "有乘法又有减法，先算乘法。", inTwoSteps("7×8-20"));
  // The product stands second but is still worked first: 6×9=54, then 97-54=43. Going from left to
  // right would start with 97-6.
  lesson.teach("乘法在后面", "乘法写在后面，也要先算。", inTwoSteps("97-6×9"));
  lesson.teach("记一记", "先算乘法，后算加减，再试一道。", inTwoSteps("15+4×6"));
});

const Level level74(74, [](Lesson& lesson) {
  // The closing text has four bars for the four lines of working: 24 is split into 20 and 4,
  // giving 80 and 16, and these add up to 96.
  lesson.tell({Backdrop::Classroom, "koala",
               (lineUp({{crayonBox().scaled(1.6), "每盒24支"}}) |
                looped(things(crayonBox().fitted({100, 100}), 4, 4), "4盒", chalk::white)) /
                   under(ask("24×4=#"),
                         lines({"24=20+4", concat("20×4=", 20 * 4), concat("4×4=", 4 * 4),
                                concat(20 * 4, "+", 4 * 4, "=#")},
                               46),
                         Comes::inTurn),
               "一盒蜡笔24支，豆豆给大家买了4盒。一共有多少支？",
               "|把24拆开来乘。|20×4=#，|4×4=#，|一共[24×4]支，画画去喽！"});
  // The blocks first stand without loops, so the lines wait one cue. Then 30 comes with the loops
  // round the tens, 6 with those round the ones, and 36 last.
  lesson.teach(
      "分开来乘", "三个12是多少？|先算10×3=#，|再算2×3=#，|合起来是[12×3]。",
      beside(twelvesSplit(), afterCue(lines({concat("10×3=", 10 * 3), concat("2×3=", 2 * 3),
                                             concat(10 * 3, "+", 2 * 3, "=#")}))));
  lesson.teach("列竖式", "用3去乘12的每一位，从个位乘起。", columnProduct(12, 3));
  // This is the first column sum here with a carry: 7×6=42 writes 2 and carries 4, then 4×6+4=28
  // gives 282. The 12×3 before it has none.
  lesson.teach("满几十就进几", "算47×6，进上来的数要加上。", columnProduct(47, 6));
  // `once` brings the whole column sum in as a single step, which leaves the three bars of the
  // text to the three lines beside it.
  lesson.teach("记一记", "列竖式，|位数多的写在上面，|从个位乘起，|满几十就向前进几。",
               once(columnProduct(58, 7)) | lines({"7×58=58×7", "从^个位^乘起", "满几十就^进几^"}));
});

/// A train ticket as a child sees one bought at the station: a pale blue card with a train on it
/// and lines of print.
Art trainTicket() {
  constexpr Color print = 0x6C8FB0;
  Art art;
  art.rect({-80, -46, 160, 92}, Style(0xCDE9F8).outlined(0x4F86B8, 4), 10);
  art.rect({-80, 22, 160, 12}, Style(0x9CCBF2));
  art.add(picture("high-speed-train", 62), Point{-38, -8});
  // Taking 4 from y centres each bar, 8 high, on its line. The two lines above the middle are 60
  // wide and the last only 44, like a short last line of print.
  for (const double y : {-24.0, -8.0, 8.0}) {
    art.rect({6, y - 4, y < 0 ? 60.0 : 44.0, 8}, Style(print), 4);
  }
  return art;
}

const Level level75(75, [](Lesson& lesson) {
  lesson.tell({Backdrop::Street, "giraffe",
               beside((lineUp({{trainTicket().scaled(1.4), "每张205元"}}) |
                       looped(things(trainTicket().scaled(0.7), 3, 1), "3张", chalk::white)) /
                          ask("205×3=#"),
                      stepwise(columnProduct(205, 3)), Comes::inTurn),
               "一张火车票205元，豆豆要买3张。一共要多少元？",
               "|个位5乘3得15，写5进1，|十位0乘3，加1得1，|百位2乘3得6，一共[205×3]元！"});
  // With 0 things on each, the plates themselves still have to be drawn, since the lesson is about
  // three empty plates.
  lesson.teach("0乘任何数都得0", "3个盘子都是空的，|3个0相加还是0。|0和任何数相乘，都得0。",
               groups("peach", 3, 0) / lines({"0+0+0=#", "0×3=#"}, 60));
  // Nothing is carried here, so the tens place keeps a written 0: 302×3=906.
  lesson.teach("0要占位", "十位是0，也要乘。", columnProduct(302, 3));
  // Here the ones do carry: 8×4=32 writes 2 and carries 3, so the tens place gets 0×4+3=3 and the
  // result is 2032.
  lesson.teach("有进位的时候", "个位进上来的数，写在十位上。", columnProduct(508, 4));
  lesson.teach(
      "记一记", "中间的0|不能跳过去。|没有进位就写0，|有进位就写进上来的数。",
      once(columnProduct(607, 8)) | lines({"0也要乘", "没有进位^写0^", "有进位^写进位数^"}));
});

/// A lorry with boxes of fruit stacked on its back.
Art lorryOfFruit() {
  constexpr double box = 34;
  Art load;
  // Two boxes side by side with a third resting midway on top. The rise is 0.9 of a box, so that
  // the upper one sits snugly on the others.
  for (const Point at : {Point{-box, 0}, Point{0, 0}, Point{-box / 2, -box * 0.9}}) {
    load.add(picture("package", box), at);
  }
  // The apple goes on after the boxes, on the front of the lower right one, to show what the load
  // is.
  load.add(picture("red-apple", box * 0.55), {0, box * 0.05});
  return Art().add(picture("pickup-truck", 120)).add(load, {46, -14});
}

const Level level76(76, [](Lesson& lesson) {
  lesson.tell({Backdrop::Street, "elephant",
               beside((lineUp({{lorryOfFruit().scaled(1.6), "每辆236箱"}}) |
                       looped(things(lorryOfFruit().scaled(0.9), 4, 2), "4辆", chalk::white)) /
                          ask("236×4=#"),
                      stepwise(columnProduct(236, 4)), Comes::inTurn),
               "一辆车装236箱水果，豆豆派出4辆车。一共能运多少箱？",
               "|四六二十四，写4进2，|3乘4加2得14，写4进1，|2乘4加1得9，共[236×4]箱！"});
  lesson.teach("每一位都要乘", "两个123是多少？|百、十、一{yi1}分别乘2，合起来是[123×2]。",
               once(blocks(123) | blocks(123)) /
                   together(line("100×2=200，20×2=40，3×2=6", 48), line("123×2=200+40+6=#", 58)));
  // The braces after 地 give the reading de0, as the same character is also read di4. The sum has
  // no carry, 213×3=639, so only the order of the places matters.
  lesson.teach("列竖式", "从个位起，一位一位地{de0}乘。", columnProduct(213, 3));
  // Every place carries: 32 writes 2 and carries 3, 24+3=27 writes 7 and carries 2, and 12+2=14
  // gives 1472.
  lesson.teach("连续进位", "先乘，再加进位。", columnProduct(368, 4));
  lesson.teach("记一记", "用一位数|依次去乘每一位，|满几十就进几。|下一位先乘，再加上进来的数。",
               once(columnProduct(759, 6)) |
                   lines({"^每一位^都要乘", "满几十就^进几^", "^先乘^，再加进位"}));
});

/// Tomatoes heaped above the rim of a basket.
Art basketOfTomatoes() {
  // The basket comes last, so that it hides the lower parts of the tomatoes and they seem to lie
  // in it.
  return Art()
      .add(picture("tomato", 36), {-15, -24})
      .add(picture("tomato", 36), {15, -26})
      .add(picture("tomato", 36), {0, -36})
      .add(picture("basket", 80));
}

const Level level80(80, [](Lesson& lesson) {
  // The number given to `zerosPutBack` is the count of zeros left out of the short product: one
  // here, so 24×2=48 becomes 480.
  lesson.tell(
      {Backdrop::Farm, "water-buffalo",
       (lineUp({{basketOfTomatoes().scaled(1.6), "每筐24个"}}) |
        looped(things(basketOfTomatoes(), 20, 5), "20筐", chalk::white)) /
           beside(replaced(line("24×20=*?*"), zerosPutBack("24×20=#", 1)),
                  stacked({zerosSetAside("24×20", 56), line("24×2=$", 56)}, 56), Comes::inTurn),
       "一筐番茄有24个，豆豆摘了20筐。水牛要运多少个番茄？",
       "|先不看20末尾的0，|24×2=#，再添一个0，一共[24×20]个，真是大丰收！"});
  lesson.teach(
      "乘10，添个0",
      "12×10，就是12个十。|10个十是100，两个十是20，|合起来是120。|"
      "一个数乘10，只要在后面添一个0。",
      together(line("12×10是12个十", 56), tensMakingHundreds(12)) / zerosPutBack("12×10=#", 1));
  lesson.teach("乘几十", "算12×30，30是三个十。|先算12×3=#，|再添一个0，得[12×30]。",
               beside(stacked({zerosSetAside("12×30=?", 62), line("12×3=36", 62),
                               zerosPutBack("12×30=#", 1, 62)},
                              62),
                      once(blocks(30) / line("3个十", 48))));
  lesson.teach("算一算", "算56×40，先不看40末尾的0。", columnProduct(56, 40));
  // The last row is a plain line, as its point is the product with 0 and no zero is set aside. In
  // the row above, both factors give up a zero: 3×8=24 becomes 2400.
  lesson.teach(
      "记一记",
      "先乘0前面的数，再添0。|因数末尾一共有几个0，就在积的末尾添几个0。|0和任何数相乘，都得0。",
      stacked({zerosSetAsideAndPutBack("7×6=$，7×60=[7×60]", 62),
               zerosSetAsideAndPutBack("3×8=$，30×80=[30×80]", 62), line("50×0=#", 62)},
              62));
});

/// Two rows of things, the first `few` columns apart from the rest, named as a whole; then a loop
/// round the few, and one round the rest, each with its name.
Figure loopedApart(const std::string& name, int few, int rest, const std::string& whole,
                   const std::string& fewName, const std::string& restName) {
  constexpr double pitch = 62;
  constexpr double gap = 40;
  constexpr int rows = 2;
  const Art thing = picture(name, 56);
  // The gap opens at the first column of the rest. With `few` 2 that is column 1, which moves from
  // x = 62 to 102.
  const auto place = [&](int column, int row) {
    return Point{column * pitch + (column >= few / rows ? gap : 0), row * pitch};
  };
  Figure figure;
  // Both `few` and `rest` must be even, because whole columns of two are filled: 2 and 10 make six
  // columns. An odd total would lose a thing to the division, and an odd `few` would set the gap
  // and the loops too early.
  const int columns = (few + rest) / rows;
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      figure.put(thing, place(column, row));
    }
  }
  // The box is measured before any words or loops are added, so that the name of the whole is
  // centred on the things alone.
  const Rect all = figure.box();
  figure.write(whole, {all.centre().x, all.bottom() + 80}, 44);
  // The loop runs between the middles of its corner things and is then grown by 37. A single
  // column, of no width at first, still gets a loop 74 wide, and the gap keeps the two loops 28
  // apart.
  const auto loop = [&](int first, int last, const std::string& label) {
    const Point from = place(first, 0);
    const Point to = place(last, rows - 1);
    const Rect box = Rect(from, Size{to.x - from.x, to.y - from.y}).grown(pitch / 2 + 6);
    figure.next()
        .draw(Art().rect(box, stroke(chalk::pale, 4), 30))
        .write(label, {box.centre().x, box.y - 30}, 40);
  };
  loop(0, few / rows - 1, fewName);
  loop(few / rows, columns - 1, restName);
  return figure;
}

/// A row of seats, seen from the side, one close behind the other.
Art rowOfSeats() {
  constexpr int seats = 6;
  // The pitch is about half the size of a seat, so each seat partly covers the one before it.
  constexpr double pitch = 34;
  Art row;
  for (int index = 0; index < seats; ++index) {
    row.add(picture("seat", 70), {index * pitch, 0});
  }
  return row.centred();
}

/// Rows of seats rising one behind the other, as in a circus's stand.
Art stand() {
  constexpr int rows = 3;
  // The shift from one row to the row behind it: right, and up, as y grows downwards.
  constexpr Point rise{26, -60};
  Art stand;
  // The back row first, so that each row in front stands over the one behind it.
  for (int row = rows - 1; row >= 0; --row) {
    stand.add(rowOfSeats(), {row * rise.x, row * rise.y});
  }
  return stand.centred();
}

const Level level81(81, [](Lesson& lesson) {
  lesson.tell({Backdrop::Night, "seal",
               lineUp({{picture("circus-tent", 180), "马戏团"},
                       {stand().scaled(1.4), "14排座位"},
                       {rowOfSeats().scaled(1.4), "每排26个"}}) /
                   beside(ask("26×14=#"), lines({"26×4=104", "26×10=260", "104+260=#"}, 56),
                          Comes::withLast),
               "马戏团有14排座位，每排26个。豆豆要准备多少张票？",
               "分两次乘。|26×4=#，26×10=#，一共[26×14]张票！"});
  // `loopedApart` shows all twelve sets first and then a loop at each step, so the lines wait one
  // cue: 28 comes with the 2 sets, 140 with the 10, and 168 last.
  lesson.teach(
      "拆成两次乘",
      "每套书14本，买12套。|先算2套，是[14×2]本；|再算10套，是[14×10]本；|合起来是[14×12]本。",
      beside(beside(lineUp({{"books", "每套14本"}}),
                    loopedApart("books", 2, 10, "买12套", "2套", "10套")),
             afterCue(lines({"14×2=28", "14×10=140", "28+140=#"}, 58))));
  // The same numbers as in the lesson before, so that its 28 and 140 can be found again as the two
  // rows of the column sum.
  lesson.teach("列竖式", "把这三步写进竖式。", columnProduct(14, 12));
  lesson.teach("算一算", "算48×37。", columnProduct(48, 37));
  lesson.teach("记一记", "分两次乘。|用个位乘，末位对齐个位；|用十位乘，末位对齐十位；|最后相加。",
               once(columnProduct(65, 23)) |
                   lines({"个位乘，对齐^个位^", "十位乘，对齐^十位^", "两次的积^相加^"}, 56));
});

/// Ten hundred-squares, apart in two rows of five, to be counted.
Figure tenHundreds() {
  constexpr double pitch = 128;
  // The first mark is the square alone, without the number that `blocks` writes. It is copied,
  // because the figure it comes from is gone at the end of this statement.
  const Art square = blocks(100).marks().front().art;
  Figure figure;
  for (int index = 0; index < 10; ++index) {
    figure.put(square, {index % 5 * pitch, index / 5 * pitch});
  }
  return figure;
}

/// The ten hundred-squares; then, in one more step, slid one by one onto a pile in their middle,
/// as ten hundreds are put together into a thousand.
Figure tenHundredsPiledUp() {
  constexpr double shift = 6;
  Figure figure = tenHundreds();
  // The boxes are taken before anything moves. The figure holds nothing but the ten squares, so
  // the same index serves for `squares` and for its marks.
  const std::vector<Rect> squares = figure.things();
  const Point middle = figure.box().centre();
  // Only one step is opened, before the loop, so that all ten squares move within it.
  figure.next();
  for (int index = 0; index < std::ssize(squares); ++index) {
    // The place in the pile runs from -4.5 to 4.5, so the pile is centred on the middle. Each
    // square lies 6 further right and 6 higher than the last, from (-27, 27) to (27, -27).
    const double fromMiddle = index - (std::ssize(squares) - 1) / 2.0;
    const Point onPile = middle + Point{fromMiddle * shift, -fromMiddle * shift};
    const Rect square = squares[static_cast<std::size_t>(index)];
    // A mark is sent by the point at which it was put, which need not be its middle.
    const Point putAt = figure.marks()[static_cast<std::size_t>(index)].at;
    figure.send(index, putAt + (onPile - square.centre()));
  }
  return figure;
}

const Level level82(82, [](Lesson& lesson) {
  lesson.tell({Backdrop::Street, "kangaroo",
               (lineUp({{"package", "每箱300张"}}) |
                looped(things("package", 20, 5), "20箱", chalk::white)) /
                   beside(replaced(line("300×20=*?*"), zerosPutBack("300×20=#", 3)),
                          stacked({zerosSetAside("300×20", 56), line("3×2=6  @23", 56)}, 56),
                          Comes::inTurn),
               "每箱装300张贺卡，袋鼠要送20箱。一共有多少张贺卡？",
               "|先不看末尾的三个0，|@23，再添三个0，一共[300×20]张贺卡，送给小朋友！"});
  lesson.teach("10个百是一千",
               "这是10个百。|合起来，|就是1000，100的10倍是1000。|200的10倍，就是两个千。",
               replaced(tenHundredsPiledUp(), once(blocks(1000) / line("100×10=#", 56))) |
                   once(blocks(2000) / line("200×10=#", 56)));
  lesson.teach(
      "先乘，再添0", "算200×30，|先算2×3=#。|两个数末尾一共有三个0，就添三个0，得[200×30]。",
      stacked({zerosSetAside("200×30=?", 62), line("2×3=6", 62), zerosPutBack("200×30=#", 3, 62)},
              62));
  lesson.teach("算一算", "算70×800，|想口诀：@78。|再添三个0，得[70×800]。",
               stacked({zerosSetAside("70×800=?", 62), line("7×8=56  @78", 62),
                        zerosPutBack("70×800=#", 3, 62)},
                       62));
  // The 3 counts only the zeros set aside, two from 500 and one from 40. The 0 in 20 belongs to
  // 5×4 and stays, so the result is 20000.
  lesson.teach(
      "小心别少了0", "算500×40，|@45，20自己就带着一个0。|还要再添三个0，得[500×40]。",
      stacked({zerosSetAside("500×40=?", 62), once(zerosSetAside("5×4=20  ", 62) | line("@45", 62)),
               zerosPutBack("500×40=#", 3, 62)},
              62));
});

/// The glass and its price, then the three trays, then the question; once the story's closing
/// begins, one tray is ringed on its own before the working is written a line at a time.
Figure traysOfMilk() {
  Figure trays =
      lineUp({{"glass-of-milk", "每杯12元"}}) | groups("glass-of-milk", 3, 4, Holder::tray);
  // The question's step.
  trays.next();
  // Things are counted from 1 and the single glass is the first, so the first tray is number 2.
  constexpr int firstTray = 2;
  // The glass and the trays take a step each before the question, hence the two cues. The inner
  // cue leaves a step free for the ring, so that 12×4=48 is written only after one tray has been
  // singled out.
  const Figure working = afterCue(afterCue(beside(
      askFirst("一共*?*元", "12×4×3=#"), afterCue(lines({"12×4=48", "48×3=#"})), Comes::inTurn)));
  return together(trays.ring(firstTray), working);
}

const Level level83(83, [](Lesson& lesson) {
  lesson.tell({Backdrop::Farm, "cow", traysOfMilk(),
               "一杯牛奶12元，每盘4杯，豆豆端来3盘。这些牛奶一共多少元？",
               "|先算一盘，再乘3。|12×4=#，|48×3=#，一共[12×4×3]元！"});
  // The priced cake is thing 1, so the ring goes round the first plate, whose two cakes cost
  // 15×2=30.
  lesson.teach(
      "乘了再乘", "每块蛋糕15元，每盘2块，有3盘。|先算一盘的钱，再算3盘的钱，这就是连乘。",
      together(once(lineUp({priced("shortcake", 15 * yuan)}) | groups("shortcake", 3, 2)).ring(2),
               afterCue(line("15×2×3=?"))));
  lesson.teach("从左往右算", "连乘可以从左往右算。", inTwoSteps("15×2×3"));
  lesson.teach("算一算", "用第一步的积，接着乘。", inTwoSteps("23×4×6"));
  // Working 5×2=10 first makes the rest easy, 37×10=370; from left to right it would be 185×2,
  // with the same result.
  lesson.teach("巧算", "连乘时，先乘哪两个数都可以。|算37×5×2，先算5×2=#，|再算37×10=#。",
               lines({"37×5×2=37×(5×2)", "5×2=$", "37×10=#"}, 54));
});

const Level level88(88, [](Lesson& lesson) {
  lesson.tell({Backdrop::Space, "rabbit",
               lineUp({{picture("satellite", 220), "一圈114分钟"},
                       {picture("globe-showing-asia-australia", 220), "绕21圈"}}) /
                   beside(ask("114×21=#"), lines({"114×20=2280", "2280+114=#"}), Comes::withLast),
               "卫星绕地球一圈要114分钟。豆豆想：绕21圈要多久呢？",
               "分两次算。|114×20=#，再加1圈，一共[114×21]分钟！"});
  // Built like the lesson with the books: each clock stands for an hour, 290 comes with the loop
  // round 2 of them, 1450 with the one round 10, and the sum 1740 last.
  lesson.teach("还是拆成两次乘",
               "火车每小时跑145千米，跑12小时。|先算2小时，|再算10小时，|合起来是[145×12]千米。",
               beside(beside(lineUp({{"high-speed-train", "每小时145千米"}}),
                             loopedApart("alarm-clock", 2, 10, "跑12小时", "2小时", "10小时")),
                      afterCue(lines({"145×2=290", "145×10=1450", "290+1450=#"}, 58))));
  lesson.teach("列竖式", "三位数写在上面。", columnProduct(145, 12));
  lesson.teach("算一算", "别忘了进位。", columnProduct(326, 45));
  // The factor 408 has a 0 inside, so the carries land on it: 8×6=48 leaves 4 in the tens place.
  // The two rows are 2448 and 12240, together 14688.
  lesson.teach("记一记",
               "和两位数乘法一样：|用个位乘，对齐个位；|用十位乘，对齐十位；|再把两次的积相加。",
               once(columnProduct(408, 36)) |
                   lines({"个位乘，对齐^个位^", "十位乘，对齐^十位^", "两次的积^相加^"}, 56));
});

}  // namespace
}  // namespace kit::lessons
