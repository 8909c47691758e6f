// Adding and taking away within 100, in columns.
#include "lessons/Lesson.h"
#include "lessons/figures/Scenes.h"

namespace kit::lessons {
namespace {

// Builds five practice levels on addition and subtraction within 100, running from two-number sums
// to mixed three-number chains. Each level is a namespace-scope constant whose lambda fills a
// Lesson: tell sets a story problem first, then the teach calls work through the method and end on
// a summary card. The functions between the levels return Art for the scenes, drawn around a local
// origin so the levels can place and scale them. The same numbers are typed separately into
// narration, captions and figures, so changing a problem means changing every place it appears.
const Level level51(51, [](Lesson& lesson) {
  // The crowds are given 6 and 5, not 36 and 27: the captions carry the real amounts.
  lesson.tell({Backdrop::Meadow, "honeybee",
               beside(lineUp({{crowd({"sunflower"}, 6), "36棵"}, {crowd({"tulip"}, 5), "27棵"}}) /
                          ask("36+27=#"),
                      stepwise(columnSum(36, 27)), Comes::inTurn),
               "豆豆种{zhong4}了36棵向日葵，27棵郁金香。一共种{zhong4}了多少棵花？",
               "|个位6加7得13，写3进1，|十位3加2加1得6，一共[36+27]棵！"});
  // afterCue is nested twice, matching the two bars in the narration; keep them in step if a
  // phrase is split or joined.
  lesson.teach("十和十加，一和一加",
               "23是两个十和三个一，|14是一个十和四个一。|合起来是三个十和七个一，就是[23+14]。",
               together(gathered(23, 14).scaled(1.3), afterCue(afterCue(line("23+14=#")))));
  // No carry yet: 3+4=7 and 2+1=3 give 37, so this card is about alignment alone.
  lesson.teach("列竖式", "个位对个位，十位对十位，从个位加起。", columnSum(23, 14));
  // The first carry among the teach cards: 8+5=13 writes 3 and carries 1, then 3+2+1=6 gives 63.
  lesson.teach("满十进1", "个位加起来满十，就向十位进一。", columnSum(38, 25));
  // A one-digit addend makes alignment matter: 6 belongs under the 7, and 7+6=13 carries to give
  // 53.
  lesson.teach("记一记", "写竖式，|相同数位要对齐，|从个位加起，|个位满十就进1。",
               once(columnSum(47, 6)) | lines({"相同数位^对齐^", "从^个位^加起", "满十^进1^"}));
});

/// The shop's glass jar, full of wrapped sweets.
Art jarOfSweets() {
  constexpr double pitch = 34;
  Art art;
  art.rect({-62, -74, 124, 148}, Style(0xEAF6FB).outlined(0x9CC3D5, 4), 26);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Row 0 is the bottom one, as y falls from 50 to -52. Columns sit at -34, 0 and 34, and
      // alternate rows move 4 left or right so the sweets look loosely packed.
      const Point at{(column - 1) * pitch + (row % 2 == 0 ? -4.0 : 4.0), 50 - row * pitch};
      art.add(picture("candy", 46).turned((row + column) % 2 == 0 ? -20 : 25), at);
    }
  }
  // The lid spans y -92 to -70, overlapping the jar's top edge at -74, so it has to be drawn after
  // the glass.
  art.rect({-50, -92, 100, 22}, Style(0xF07F7F).outlined(0xC95C5C, 3), 6);
  return art;
}

/// The fox's shopping cart, sweets heaped in its basket behind the wire.
Art cartOfSweets() {
  Art art;
  // The pairs are spelled out because a range-for cannot deduce a type from nested bare braces.
  // Every turn must also stay a double: 25 instead of 25.0 would give a different pair type and
  // fail to compile.
  for (const auto& [at, turn] : {std::pair{Point{-34, -40}, -20.0}, std::pair{Point{-4, -46}, 25.0},
                                 std::pair{Point{26, -40}, -10.0}, std::pair{Point{-20, -20}, 30.0},
                                 std::pair{Point{12, -22}, -25.0}}) {
    art.add(picture("candy", 46).turned(turn), at);
  }
  // Added last so that the wire lies over the sweets.
  return art.add(picture("shopping-cart", 150));
}

const Level level52(52, [](Lesson& lesson) {
  lesson.tell(
      {Backdrop::Shop, "fox",
       beside(lineUp({{jarOfSweets(), "有52颗"}, {cartOfSweets(), "买走27颗"}}) / ask("52-27=#"),
              stepwise(columnDifference(52, 27)), Comes::inTurn),
       "豆豆的小店有52颗糖，狐狸买走27颗。还剩多少颗呢？",
       "|个位不够减，从十位退一，12减7得5，|十位剩4，4减2得2，还剩[52-27]颗糖！"});
  lesson.teach("十减十，一减一",
               "36是三个十和六个一。|去掉两个十和三个一。|还剩一个十和三个一，就是[36-23]。",
               takeAway(36, 23).scaled(1.6) | line("36-23=#"));
  lesson.teach("列竖式", "个位对个位，十位对十位，从个位减起。", columnDifference(36, 23));
  // Borrowing is needed here: 11-6=5, then the 5 tens have become 4, and 4-3=1 gives 15.
  lesson.teach("退1当10", "个位不够减，就从十位退一，当作十。", columnDifference(51, 36));
  // A zero in the ones place: 10-4=6, then 6-2=4 gives 46.
  lesson.teach("记一记", "写竖式，|相同数位要对齐，|从个位减起。|不够减就退1，十位别忘了少1。",
               once(columnDifference(70, 24)) |
                   lines({"相同数位^对齐^", "从^个位^减起", "不够减^退1^，十位^少1^"}));
});

/// A watermelon whole, as it is picked: dark stripes on green.
Art watermelon() {
  constexpr Size radii{62, 48};
  Art art;
  art.ellipse({}, radii, Style(0x5DB85C).outlined(0x2F7A36, 3));
  for (const double x : {-36.0, -12.0, 12.0, 36.0}) {
    // Each stripe is a quadratic curve whose ends sit at 0.6x and whose control point is at 1.25x.
    // For x=36 it runs from 21.6 out to 33.3 at mid-height and back; a negative x bulges left,
    // which makes the melon look round.
    art.path(
        concat("M", decimal(x * 0.6), " -46Q", decimal(x * 1.25), " 0 ", decimal(x * 0.6), " 46"),
        stroke(0x2F7A36, 7));
  }
  art.path("M0 -48Q6 -62 16 -64", stroke(0x6B4F2A, 5));
  return art;
}

/// A field of brown soil, furrowed, with its crop standing in two rows.
Art field(const std::string& crop) {
  constexpr double width = 190;
  constexpr double depth = 70;
  constexpr double slant = 30;
  Art art;
  art.polygon({{-width / 2 + slant, -depth},
               {width / 2 + slant, -depth},
               {width / 2 - slant, 0},
               {-width / 2 - slant, 0}},
              Style(0xB9895A).outlined(0x8A6238, 3));
  for (const double along : {0.33, 0.66}) {
    const double y = -depth * along;
    // Follows the slanted sides, so each furrow stops 16 short of both edges. At 0.33 the shift is
    // 10.2 to the left; past the halfway depth it turns negative and moves the furrow right.
    const double shift = slant * (1 - 2 * along);
    art.line({-width / 2 - shift + 16, y}, {width / 2 - shift - 16, y}, stroke(0x8A6238, 2));
  }
  // The back row goes first so that the larger front plants overlap it.
  for (int row = 1; row >= 0; --row) {
    for (int plant = 0; plant < 4; ++plant) {
      const double y = -depth * (row == 1 ? 0.66 : 0.2);
      // Four plants, 44 apart and centred, then moved with the slant of the ground: 9 right for
      // the back row, 18 left for the front.
      const double x = (plant - 1.5) * 44 + slant * (row == 1 ? 0.3 : -0.6);
      art.add(picture(crop, row == 1 ? 50 : 58).standing(), Point{x, y});
    }
  }
  return art;
}

const Level level53(53, [](Lesson& lesson) {
  // The middle result is computed, not typed: concat(24 + 18, "+30=#") gives "42+30=#".
  lesson.tell(
      {Backdrop::Farm, "cow",
       lineUp({{field("ear-of-corn").scaled(1.25), "24根"},
               {field("ear-of-corn").scaled(1.25), "18根"},
               {field("ear-of-corn").scaled(1.25), "30根"}}) /
           beside(askFirst("一共*?*根", "24+18+30=#"),
                  lines({concat("24+18=", 24 + 18), concat(24 + 18, "+30=#")}), Comes::withLast),
       "三块地分别收了24根、18根和30根玉米。豆豆想知道一共多少根。",
       "先加前两块地的，再加30。|24+18=#，再加30，一共[24+18+30]根，大丰收！"});
  // Ends in a question mark because the next two cards solve it: 28+34=62, then 62+22=84.
  lesson.teach("三个数相加",
               "第一组摘了28个西瓜，|第二组34个，|第三组22个。|求一共多少个，用连加。",
               row({{watermelon(), "第一组28个"},
                    {watermelon(), "第二组34个"},
                    {watermelon(), "第三组22个"}}) /
                   line("28+34+22=?"));
  lesson.teach("先加前两个数", "先算28+34。", columnSum(28, 34));
  lesson.teach("再加第三个数", "用刚才的得数[28+34]，再加22。", columnSum(28 + 34, 22));
  lesson.teach("记一记", "连加从左往右算，用第一步的得数接着加。", inTwoSteps("17+35+29"));
});

/// A boat folded from a sheet of paper: the hull, and the middle point standing up as its sail.
Art paperBoat() {
  constexpr Color fold = 0x4F86B8;
  return Art()
      .polygon({{-30, 14}, {0, -62}, {30, 14}}, Style(0xEAF4FF).outlined(fold, 4))
      .polygon({{-74, -4}, {74, -4}, {48, 46}, {-48, 46}}, Style(0x9CCBF2).outlined(fold, 4))
      .line({-30, -4}, {30, -4}, stroke(fold, 3));
}

/// A dart folded from paper, seen from the side as it flies to the right.
Art paperPlane() {
  constexpr Color fold = 0x4F86B8;
  // All three polygons share the edge from (-34, 2) to the nose at (74, 0); move those points
  // together or the folds come apart.
  return Art()
      .polygon({{-72, -40}, {74, 0}, {-34, 2}}, Style(0xEAF4FF).outlined(fold, 4))
      .polygon({{-34, 2}, {74, 0}, {-56, 34}}, Style(0x9CCBF2).outlined(fold, 4))
      .polygon({{-34, 2}, {74, 0}, {-26, 20}}, Style(0x7FB3E0).outlined(fold, 3));
}

/// A pile of square sheets of coloured paper, each set a little off the one below.
Art colouredPaper() {
  constexpr double side = 104;
  constexpr Color sheets[] = {0xF2C14E, 0x6CC58A, 0x5FA8E8, 0xF07F7F};
  Art art;
  for (int sheet = 0; sheet < 4; ++sheet) {
    // Shifts run from -13.5 to 13.5 and sum to zero, keeping the pile centred while it climbs to
    // the right. The loop bound must match the number of colours in sheets.
    const double shift = (sheet - 1.5) * 9;
    art.rect(Rect::around({shift, -shift * 0.6}, {side, side}),
             Style(sheets[sheet]).outlined(0xFFFFFF, 3), 4);
  }
  return art;
}

const Level level54(54, [](Lesson& lesson) {
  lesson.tell(
      {Backdrop::Shop, "pig",
       // What is sold goes out, the clock beside it saying when.
       lineUp({{crowd({"doughnut"}, 8), "烤了80个"},
               {going(picture("ten-oclock", 150), crowd({"doughnut"}, 5), Way::out), "上午卖25个"},
               {going(picture("three-oclock", 150), crowd({"doughnut"}, 5), Way::out),
                "下午卖30个"}}) /
           under(askFirst("还剩*?*个", "80-25-30=#"),
                 lines({concat("80-25=", 80 - 25), concat(80 - 25, "-30=#")}), Comes::withLast),
       "豆豆烤了80个甜甜圈，上午卖25个，下午卖30个。还剩多少个呢？",
       "从左往右，连着减。|80-25=#，再减30，还剩[80-25-30]个！"});
  lesson.teach("连着减两次", "有85张彩纸，|折纸船用了27张，|折飞机用了36张。|求还剩多少，用连减。",
               row({{colouredPaper(), "彩纸85张"},
                    {paperBoat(), "纸船用27张"},
                    {paperPlane(), "飞机用36张"}}) /
                   line("85-27-36=?"));
  lesson.teach("先减27", "先算85-27。", columnDifference(85, 27));
  // Takes the previous card's result, 58, as its top number; 58-36=22 needs no borrowing.
  lesson.teach("再减36", "用剩下的[85-27]，再减36。", columnDifference(85 - 27, 36));
  lesson.teach("记一记", "连减从左往右算，用第一步的得数接着减。", inTwoSteps("90-34-18"));
});

/// A little train: the engine in front, pulling the carriage that the people ride in.
Art littleTrain() {
  // The centres are 124 apart, slightly less than the picture size of 130, to bring engine and
  // carriage close together.
  return Art()
      .add(picture("locomotive", 130), Point{-62, 0})
      .add(picture("railway-car", 130), Point{62, 0});
}

const Level level55(55, [](Lesson& lesson) {
  // Facing goes with the direction of travel: right with Way::out, left with Way::in. The running
  // total goes 56, 37, 61.
  lesson.tell(
      {Backdrop::Snow, "penguin",
       lineUp(
           {{littleTrain(), "车上56人"},
            {going(picture("railway-car", 150), people(7, Facing::right), Way::out), "下去19人"},
            {going(picture("railway-car", 150), people(8, Facing::left), Way::in), "上来24人"}}) /
           beside(askFirst("现在*?*人", "56-19+24=#"),
                  lines({concat("56-19=", 56 - 19), concat(56 - 19, "+24=#")}), Comes::withLast),
       "小火车上有56人，下去19人，又上来24人。现在有多少人？",
       "先减下去的，再加上来的。|56-19=#，再加24，现在车上有[56-19+24]人！"});
  lesson.teach("下车和上车", "车上原来有67人，|下去25人，|又上来28人。|下去就减，上来就加。",
               row({{"bus", "车上67人"},
                    {going(picture("bus", 150), people(7, Facing::right), Way::out), "下去25人"},
                    {going(picture("bus", 150), people(8, Facing::left), Way::in), "上来28人"}}) /
                   line("67-25+28=?"));
  lesson.teach("先算前一步", "从左往右，先算67-25。", columnDifference(67, 25));
  // Starts from 42; 2+8 makes exactly ten, so a 0 is written and 1 carried, giving 70.
  lesson.teach("再算后一步", "用得数[67-25]，再加28。", columnSum(67 - 25, 28));
  lesson.teach("记一记", "只有加减法，就从左往右依次算。", inTwoSteps("46+38-57"));
});

}  // namespace
}  // namespace kit::lessons
