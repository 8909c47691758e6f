// Reckoning with decimals.
#include "lessons/Lesson.h"
#include "lessons/figures/Everyday.h"

namespace kit::lessons {
namespace {

const Level level94(94, [](Lesson& lesson) {
  // A negative count moves the point left. 2.4 has one decimal place, so the whole-number product
  // 24×3=72 moves one place and becomes 7.2.
  lesson.tell(
      {Backdrop::Shop, "cat",
       (lineUp({{"ribbon", "每个2.4元"}}) | looped(things("ribbon", 3, 3), "3个", chalk::white)) /
           beside(ask("2.4×3=#"), together(line("24×3=72", 52), movingPoint("72", -1)),
                  Comes::inTurn),
       "一个蝴蝶结2.4元，豆豆要买3个。一共要多少元？",
       "先当成整数来乘。|24×3=[24×3]，|再点上小数点，一共[2.4×3]元，买到啦！"});
  lesson.teach("认识小数",
               "3元5角写成3.5元，5在十分位上，是5角。|3个3.5元，就是3个35角，|一共[3.5×3]元。",
               beside(placeTable("3.5", chalk::white),
                      lines({"3元5角=3.5元", "35×3=105（角）", "105角=10元5角=*10.5*元"}, 54)));
  lesson.teach("小数乘整数", "算2.3×4，先按整数乘法来算。", decimalProduct("2.3", "4"));
  lesson.teach("小数乘小数", "算1.2×0.6，也按整数来乘。", decimalProduct("1.2", "0.6"));
  // The {shu3} fixes the reading of 数 as the verb "count", since the character has a second
  // reading. 25×4=100 takes two places to give 1.00, and only then are the end zeros crossed out.
  lesson.teach("记一记",
               "先按整数乘，|再数{shu3}因数一共有几位小数，点上小数点。|小数末尾的0可以去掉。",
               lines({"25×4=100", "2.5×0.4，两位小数：1.00", "1.~00~=*1*"}, 56));
});

const Level level95(95, [](Lesson& lesson) {
  lesson.tell({Backdrop::Forest, "bear",
               (lineUp({{"honey-pot", "每罐1.5千克"}}) |
                looped(things("honey-pot", 20, 5), "20罐", chalk::white)) /
                   beside(ask("1.5×20=#"), lines({"1.5×10=15", "15×2=#"}, 56), Comes::withLast),
               "一罐蜂蜜重1.5千克，小熊有20罐。一共有多少千克？",
               "分两步来乘。|先乘10得[1.5×10]，再乘2得[15×2]，一共30千克，够吃一冬天啦！"});
  // The step number 2 matches the second bar in the narration, after which the product is spoken,
  // so the bars and the number have to change together.
  lesson.teach("乘10", "一支笔2.6元，买10支。|乘10，小数点向右移一位，|是[2.6×10]元。",
               beside(lineUp({{"pen", "每支2.6元"}}),
                      together(answeredIn(2, "2.6×10=#"), movingPoint("2.6", 1))));
  // 2.6 has a single digit after the point, so a move of two places has to fill in a 0: 260.
  lesson.teach("乘100", "买100支呢？|乘100，小数点向右移两位，位数不够就补0，|是[2.6×100]元。",
               beside(lineUp({{"pen", "每支2.6元"}}),
                      together(answeredIn(2, "2.6×100=#"), movingPoint("2.6", 2))));
  lesson.teach("乘几十", "算3.2×40，40就是10×4。|3.2×10=#，|再乘4，得[3.2×40]。",
               lines({"3.2×40=3.2×10×4", "3.2×10=32", "3.2×40=32×4=#"}, 62));
  // Multiplying by 100 first leaves a whole number, 170, so the last step is plain 170×3=510.
  lesson.teach(
      "乘几百", "算1.7×300，|先把小数点向右移两位，得[1.7×100]；|再乘3，得[1.7×300]。",
      together(line("1.7×300=1.7×100×3", 56), movingPoint("1.7", 2)) / line("170×3=#", 56));
});

const Level level96(96, [](Lesson& lesson) {
  // The notes and coins must add up to the price in the caption: 5+1+1+1+1 yuan and 5+1 jiao make
  // 9.6 yuan.
  lesson.tell(
      {Backdrop::Beach, "otter",
       (looped(things("beverage-box", 4, 4), "4盒", chalk::white) |
        lineUp({{cash({5 * yuan, yuan, yuan, yuan, yuan, 5 * jiao, jiao}, 240), "花了9.6元"}})) /
           together(ask("9.6÷4=#").lastHeldBy(2),
                    afterCue(lines({"9.6元=96角", "96÷4=$（角）", "24角=2.4元"}, 48))),
       "豆豆买4盒果汁，花了9.6元。水獭问：一盒多少钱？",
       "|换成角，9.6元是96角，|96÷4=24，|24角是2.4元，一盒[9.6÷4]元！"});
  lesson.teach(
      "平均分小数", "6.9元买了3个面包。|6.9元是69角，69÷3=#，|每个[6.9÷3]元。",
      together(
          things("bread", 3),
          lines({"3个共6.9元", "6.9元=69角，69÷3=23（角）", "23角=2.3元，6.9÷3=#（元）"}, 54)));
  // The dividend is passed without its point, and the last argument counts its decimal places: 144
  // with 1 is 14.4, so the quotient is 2.4.
  lesson.teach("除数是整数", "除数是整数，就按整数的方法除，商的小数点和被除数的对齐。",
               longDivision(144, 6, 1));
  // 16.8÷7 is divided a place at a time, and the working closes on the division first asked.
  lesson.teach(
      "除数是小数",
      "算1.68÷0.7。|除数的小数点右移一位，变成7；|被除数的也右移一位，变成16.8；|"
      "16除以7商2余2，|落下8，28除以7商4，|商就是[1.68÷0.7]。",
      beside(beside(beside(movingPoint("1.68", 1, 1), line("÷", 100)), movingPoint("0.7", 1)),
             afterCue(afterCue(longDivision(168, 7, 1).working / line("1.68÷0.7=#", 52)))));
  // Only the divisor has to become whole: 21.5÷5 still has a decimal and gives 4.3. The three
  // nested afterCue calls hold the equation until the third bar, where the voice says the quotient
  // is unchanged.
  lesson.teach(
      "记一记", "看2.15÷0.5。|除数的小数点向右移几位，|被除数的也移几位，|商不变。",
      together(beside(beside(movingPoint("2.15", 1, 1), line("÷", 100)), movingPoint("0.5", 1)),
               afterCue(afterCue(afterCue(line("2.15÷0.5=21.5÷5=[2.15÷0.5]", 60))))));
});

/// A tag that says how much is taken off the price, as a shop hangs it on its goods.
Art priceCut(const std::string& text) {
  // The tag points left, with its hole near the tip. The text is centred at x=18, about the middle
  // of the body from -64 to 98, which keeps it off the hole. Scaling comes last so that outline,
  // hole and text shrink together.
  return Art()
      .path("M-98 0L-64 -47H86Q98 -47 98 -35V35Q98 47 86 47H-64Z",
            Style(colors::white).outlined(colors::purple, 5))
      .circle({-68, 0}, 8, colors::purple)
      .text(text, {18, 0}, 44, colors::ink, Face::Bold)
      .scaled(0.75);
}

const Level level97(97, [](Lesson& lesson) {
  // The 8.3 that opens the second line of working is typed by hand and must equal the first line's
  // sum, 4.5+3.8. The answer is then 7.1.
  lesson.tell({Backdrop::Shop, "raccoon",
               lineUp({{picture("bread", 210), "4.5元"},
                       {picture("glass-of-milk", 210), "3.8元"},
                       {priceCut("减1.2元").scaled(1.4), "今天便宜"}}) /
                   beside(askFirst("付*?*元", "4.5+3.8-1.2=#"),
                          afterCue(lines({"4.5+3.8=$", "8.3-1.2=#"}, 48)), Comes::inTurn),
               "面包4.5元，牛奶3.8元，今天便宜1.2元。豆豆该付多少？",
               "先算加，再算减。|4.5+3.8=[4.5+3.8]，|再减1.2，付[4.5+3.8-1.2]元，一点也没错！"});
  lesson.teach("小数点要对齐", "小数加减法，先把小数点对齐。", columnSum(43, 25, 1));
  // The order matters here: from the left, 3.7+1.4=5.1, while adding 3.5 and 1.4 first would leave
  // 2.3.
  lesson.teach("只有加减", "只有加减法，从左往右算。", inTwoSteps("7.2-3.5+1.4"));
  lesson.teach("有乘法", "有乘法，就先算乘法。", inTwoSteps("5.3+2.4×0.5"));
  // The product 0.52 has two decimal places and 6.4 has one, so the subtraction is 6.40-0.52=5.88.
  lesson.teach("记一记", "运算顺序和整数一样，先乘除，后加减。", inTwoSteps("6.4-1.3×0.4"));
});

/// Four cartons of juice; then three jugs, towards which the juice, 6 litres in all, is poured to
/// be shared among them.
Figure juicePoured() {
  constexpr double pouring = 220;
  constexpr double clearance = 16;
  constexpr double bend = 36;
  constexpr double labelSize = 44;
  Figure figure = lineUp({{things("beverage-box", 4).still(), "每盒1.5升"}});
  // Measured before the jugs are appended, because afterwards the figure's box would take them in
  // and the arrow would start beyond them.
  const Rect poured = figure.box();
  const Figure jugs = things("teapot", 3);
  const Rect standing = jugs.box();
  // Subtracting the jugs' own left edge and centre makes the placing independent of where their
  // origin lies: they start 220 past the cartons, centred at the same height.
  figure.append(jugs,
                {poured.right() + pouring - standing.x, poured.centre().y - standing.centre().y});
  const Point from{poured.right() + clearance, poured.centre().y};
  const Point to{poured.right() + pouring - clearance, poured.centre().y};
  figure.draw(arrow(from, to, bend, chalk::white));
  // y grows downwards, so this puts the label 36+44=80 above the arrow's ends, midway between
  // them.
  figure.write("一共6升", {(from.x + to.x) / 2, from.y - bend - labelSize}, labelSize);
  return figure;
}

/// Two bunches of grapes as big as the one that is priced, so that 1.2 kg is seen to be twice 0.6.
Art twoBunches() {
  constexpr double size = 150;
  // Less than the picture size, so the two 150-wide squares overlap by 20 and the pair spans 280,
  // centred on the origin.
  constexpr double apart = 130;
  Art art;
  art.add(picture("grapes", size), {-apart / 2, 0}).add(picture("grapes", size), {apart / 2, 0});
  return art;
}

const Level level98(98, [](Lesson& lesson) {
  // The weights are compared first because 3.5÷0.6 does not come out even, while 1.2÷0.6=2 gives
  // 3.5×2=7.
  lesson.tell({Backdrop::Farm, "fox",
               lineUp({{"grapes", "0.6千克3.5元"}, {twoBunches(), "要买1.2千克"}}) /
                   together(askFirst("收*?*元", "3.5×(1.2÷0.6)=#").lastHeldBy(1),
                            afterCue(lines({"1.2÷0.6=$", "3.5×2=#"}, 48))),
               "0.6千克葡萄卖3.5元，狐狸想买1.2千克。豆豆该收多少钱？",
               "1.2千克是0.6千克的几倍？|1.2÷0.6=2，|3.5×2=7，收7元！"});
  // The 6 here and the 6 litres written in juicePoured() both come from 1.5×4, and the divisor 3
  // is the number of jugs drawn there. A change to one needs the others changed too.
  lesson.teach("先乘，再平均分",
               "每盒果汁1.5升，有4盒，|平均倒{dao4}进3个壶里。|先乘再除，每壶[1.5×4÷3]升。",
               juicePoured() / line("1.5×4÷3=6÷3=#"));
  lesson.teach("从左往右算", "只有乘除法，从左往右算。", inTwoSteps("2.5×1.2÷0.4"));
  // The brackets keep the value because the division follows a multiplication: 3.2×8.4=26.88 and
  // 26.88÷7=3.84, the same as 3.2×1.2.
  lesson.teach("先除更简单",
               "算3.2×8.4÷7，后两个数正好能除尽。|添上括号，先算8.4÷7=#，|再算3.2×1.2=#。",
               lines({"3.2×8.4÷7=3.2×(8.4÷7)", "8.4÷7=1.2", "3.2×1.2=#"}, 60));
  // The digits 345 are 15×23, worked out by hand. The factors 1.5 and 2.3 have one decimal place
  // each, hence the move of -2, which ends at 3.45.
  lesson.teach(
      "记一记",
      "后两个数能除尽，就添上括号先除。|做除法，把除数变成整数；|"
      "做乘法，数{shu3}清小数的位数。",
      together(
          line("1.5×0.69÷0.3=1.5×(0.69÷0.3)", 60),
          together(
              beside(beside(movingPoint("0.69", 1), line("÷", 100)), movingPoint("0.3", 1)),
              afterCue(line("0.69÷0.3=6.9÷3=2.3", 60) / beside(line("1.^5^×2.^3^，两位小数：", 60),
                                                               once(movingPoint("345", -2)))))));
});

}  // namespace
}  // namespace kit::lessons
