// Adding and taking away hundreds and thousands.
#include "lessons/Lesson.h"
#include "lessons/figures/Everyday.h"
#include "lessons/figures/Scenes.h"

namespace kit::lessons {
namespace {

/// A hen's egg, white with a fine outline so that it stands out on a cream card or in a basket.
Art egg() {
  // The sizes are radii, so an egg is 38 wide and 50 tall around the origin, and callers place it
  // by its middle.
  return Art().ellipse({}, {19, 25}, Style(0xFFFDF7).outlined(0xC9AE82, 3));
}

/// Eggs side by side, each one whole.
Art eggs(int count) {
  Art art;
  for (int index = 0; index < count; ++index) {
    // `index % 2 * -18.0` groups as `(index % 2) * -18.0`, and y grows downwards, so every second
    // egg sits 18 higher. Four eggs land at (0, 0), (34, -18), (68, 0) and (102, -18). A count of
    // zero gives an empty drawing.
    art.add(egg(), Point{index * 34.0, index % 2 * -18.0});
  }
  return art;
}

/// A basket heaped with eggs.
Art basketOfEggs() {
  Art art = picture("basket", 150).moved({0, 40});
  // Later drawings cover earlier ones, so the order is from back to front: the basket, then the
  // three eggs further up, and last the two at y = 6, which overlap them.
  for (const Point at :
       {Point{-30, -6}, Point{0, -12}, Point{30, -6}, Point{-15, 6}, Point{15, 6}}) {
    art.add(egg(), at);
  }
  return art;
}

/// A chestnut as a child knows it: a round brown nut with a pale base and a little tip.
Art chestnut() {
  Art art;
  art.ellipse({0, 0}, {26, 24}, Style(0x8B4A2B).outlined(0x6A3520, 3));
  art.ellipse({0, 15}, {21, 8}, Style(0xF0D9B0));
  art.polygon({{-6, -21}, {0, -33}, {6, -21}}, Style(0x6A3520));
  art.ellipse({-10, -8}, {6, 4}, Style(0xB06A45));
  return art;
}

/// A sack of a hundred chestnuts, tied at the neck, a few nuts showing at its mouth and "100颗"
/// written on its side, so that a child sees each sack as one hundred.
Art sackOfChestnuts() {
  constexpr Color cloth = 0xD9B382;
  constexpr Color seam = 0xA0744A;
  Art art;
  // The nuts go down before the cloth. At 0.42 of full size each is about 10 in radius, so the
  // pair at y = -40 reaches down to about -30, and the sack's top edge at -34 and the tie over it
  // hide their lower parts. Drawn after the cloth, they would lie in front of the sack.
  for (const Point at : {Point{-13, -40}, Point{13, -40}, Point{0, -47}}) {
    art.add(chestnut().scaled(0.42), at);
  }
  art.path("M-22 -34C-50 -12 -50 40 -30 46L30 46C50 40 50 -12 22 -34Z",
           Style(cloth).outlined(seam, 3));
  art.rect({-20, -38, 40, 9}, Style(seam), 4);
  art.text("100颗", {0, 12}, 22, colors::ink, Face::Bold);
  return art;
}

/// The squirrel's store of nine sacks of a hundred chestnuts: five above, and the four below
/// crossed out as eaten, with "吃掉400颗" beside them.
Art chestnutStore() {
  // Each sack stands for one hundred, so `kept + eaten` has to match the 900 in level 62 and
  // `eaten` the 400. The written "吃掉400颗" is a separate literal and does not follow these
  // constants.
  constexpr int kept = 5;
  constexpr int eaten = 4;
  constexpr double stride = 104;
  constexpr double below = 110;
  Art art;
  for (int sack = 0; sack < kept + eaten; ++sack) {
    const bool eatenSack = sack >= kept;
    // Eaten sacks restart at the left of the lower row: sack 5 has column 5 - 5 = 0 and lands at
    // (0, 110), and sack 8 has column 3 and lands at (312, 110).
    art.add(sackOfChestnuts(), {(eatenSack ? sack - kept : sack) * stride, eatenSack ? below : 0});
  }
  // The box frames the lower row and serves to place the caption. With four eaten sacks it runs
  // from x = -52 to 364 and is centred on y = 107, so the caption is put at (454, 107).
  const Rect box{-52, below - 56, (eaten - 1) * stride + 104, 106};
  // One stroke across each eaten sack, within it, so that its "100颗" and the sacks above stay
  // clear.
  for (int sack = 0; sack < eaten; ++sack) {
    const Point from{sack * stride - 34, below + 40};
    const Point to{sack * stride + 34, below - 36};
    // The wider white stroke goes first and leaves a rim of 2.5 on either side of the red one,
    // which keeps the red apart from the brown cloth.
    art.line(from, to, stroke(colors::white, 12));
    art.line(from, to, stroke(colors::red, 7));
  }
  art.text("吃掉400颗", {box.right() + 90, box.centre().y}, 34, colors::ink, Face::Handwriting);
  return art;
}

/// A kite up in the air on its line, which runs down to the reel that holds the rest of it; what
/// has been let out is named under the line in the air.
Art kiteOnItsLine(const std::string& letOut) {
  const Point reel{0, 0};
  const Point kite{380, -260};
  Art art;
  // The line is drawn before the kite and the reel so that they cover its ends: it starts at y =
  // -56, inside the upper cheek, which spans -60 to -44. The control point "220 -60" is fixed
  // text, so moving `reel` or `kite` shifts the ends but not the curve between them.
  art.path(concat("M", decimal(reel.x), ' ', decimal(reel.y - 56), "Q220 -60 ",
                  decimal(kite.x - 14), ' ', decimal(kite.y + 70)),
           stroke(0x8C7660, 4));
  art.add(picture("kite", 190), kite);
  // The reel: two wooden cheeks, the wound line between them, and a handle.
  art.rect(Rect::around(reel, {104, 16}).moved({0, -52}), Style(0xB9895A), 5);
  art.rect(Rect::around(reel, {104, 16}).moved({0, 52}), Style(0xB9895A), 5);
  art.rect(Rect::around(reel, {72, 88}), Style(0xF3EEE6).outlined(0xC2A878, 3), 12);
  // The strands run at -33, -22 and so on to 33, seven in all, inside the reel's body, which spans
  // -44 to 44. The steps are whole numbers, which a double holds exactly, so the last strand at 33
  // is not lost to rounding.
  for (double y = -33; y <= 33; y += 11) {
    art.line({-33, y}, {33, y}, stroke(0xC2A878, 3));
  }
  art.line({52, 0}, {86, 0}, stroke(0x8A6238, 10));
  art.add(lettering(letOut, 48), Point{280, -60});
  return art;
}

// The constant sits in an unnamed namespace, so no other source file can refer to it by name;
// whatever makes the level known to the program has to happen through its constructor.
const Level level61(61, [](Lesson& lesson) {
  // Both swarms are drawn to one scale, four bees to a hundred: 16 for 400 and 12 for 300.
  // Changing a number in the story means changing its crowd, its label, the question, the working
  // and the narration, which are separate literals.
  lesson.tell(
      {Backdrop::Meadow, "bear",
       under(lineUp({{crowd({"honeybee"}, 16, Spread::flying), "400只"},
                     {crowd({"honeybee"}, 12, Spread::flying), "300只"}}) /
                 ask("400+300=#"),
             lines({"4个百+3个百", "=7个百"}, 50), Comes::withLast),
       "一群蜜蜂有400只，另一群有300只。一共有多少只呢？",
       "整百数相加，看有几个百。|4个百加3个百是7个百，一共[400+300]只，不用一只一只数{shu3}啦！"});
  lesson.teach("一百一百地数{shu3}",
               "一块板有一百个小方块，两块就是200。|再拿来三块，是300。|合起来有多少呢？",
               together(gathered(200, 300, Sum::asked), afterCue(afterCue(line("200+300=?")))));
  // The sum is worked out in code, but the "2+3=" before it is plain text, so the two must be
  // edited together.
  lesson.teach("几个百加几个百", "想2+3=#。|2个百加3个百，是5个百，|就是[200+300]。",
               lines({concat("2+3=", 2 + 3), "2个百+3个百=5个百", "200+300=#"}, 62));
  // The line from 700 to 1400 holds both the start, 800, and the landing point, 800 + 500 = 1300,
  // in hundreds as the narration counts them.
  lesson.teach("10个百是一千",
               "从800往后数{shu3}五个百：|九百，一千，一千一百，一千二百，一千三百。|"
               "十个百是一千，十三个百就是[800+500]。",
               numberLine(700, 1400, 800, {500}, 100) / line("800+500=#"));
  // The narration is cut by `|` into three pieces, one for each stacked line. The 2 given to
  // `zerosPutBack` is the number of zeros left off each addend: 7 + 9 = 16, and two zeros make
  // 1600.
  lesson.teach("记一记", "整百数相加，先加百位上的数，7+9=#；|再在后面添上两个0，|得[700+900]。",
               stacked({line(concat("7+9=", 7 + 9), 62), line("添上^两个0^", 62),
                        zerosPutBack("700+900=#", 2, 62)},
                       62));
});

const Level level62(62, [](Lesson& lesson) {
  lesson.tell({Backdrop::Forest, "chipmunk",
               under(lineUp({{chestnutStore(), "存了900颗", "400"}}) / ask("900-400=#"),
                     lines({"9个百-4个百", "=5个百"}, 50), Comes::withLast),
               "松鼠存了900颗栗子，吃掉400颗。它问豆豆：还剩多少颗？",
               "整百数相减，看有几个百。|9个百减4个百是5个百，还剩[900-400]颗，够过冬啦！"});
  lesson.teach("拿走几个百", "这里有五个百，是500。|拿走两个百，还剩多少呢？",
               together(takeAway(500, 200), afterCue(line("500-200=?"))));
  lesson.teach("几个百减几个百", "想5-2=#。|5个百减2个百，是3个百，|就是[500-200]。",
               lines({concat("5-2=", 5 - 2), "5个百-2个百=3个百", "500-200=#"}, 62));
  // The jump is negative because the count goes backwards: 800 - 300 = 500, which lies within the
  // line from 300 to 900.
  lesson.teach("倒着数{shu3}", "从800倒着数{shu3}三个百：|700，600，500。|得数是[800-300]。",
               numberLine(300, 900, 800, {-300}, 100) / line("800-300=#"));
  lesson.teach("记一记",
               "整百数相减，先减百位上的数，9-6=#；|再添上两个0。|两个数一样大，得数就是0。",
               stacked({line(concat("9-6=", 9 - 6), 62), zerosPutBack("900-600=#", 2, 62),
                        line("700-700=#", 62)},
                       62));
});

const Level level63(63, [](Lesson& lesson) {
  lesson.tell({Backdrop::Farm, "deer",
               under(lineUp({{crowd({"evergreen-tree", "deciduous-tree"}, 7), "去年3000棵"},
                             {crowd({"evergreen-tree", "deciduous-tree"}, 9), "今年4000棵"}}) /
                         ask("3000+4000=#"),
                     lines({"3个千+4个千", "=7个千"}, 50), Comes::withLast),
               "去年种{zhong4}了3000棵树，今年种{zhong4}了4000棵。小鹿问豆豆：一共多少棵？",
               "整千数相加，看有几个千。|3个千加4个千是7个千，一共[3000+4000]棵，森林更绿啦！"});
  lesson.teach("一千一千地数{shu3}",
               "一个大方块是一千，两个就是2000。|再拿来三个，是3000。|合起来有多少呢？",
               together(gathered(2000, 3000, Sum::asked), afterCue(afterCue(line("2000+3000=?")))));
  lesson.teach("几个千加几个千", "想2+3=#。|2个千加3个千，是5个千，|就是[2000+3000]。",
               lines({concat("2+3=", 2 + 3), "2个千+3个千=5个千", "2000+3000=#"}, 62));
  // The parentheses make one figure of the table and the sum beneath it, so that `atOnce` and
  // `afterCue` apply to both together. The 14 and "14000" both come from 8 + 6 thousands and have
  // to change with them.
  lesson.teach("10个千是一万",
               "算8000+6000，8个千加6个千，得14个千。|十个千是一万，14个千就是[8000+6000]。",
               together(once(lines({"8000+6000=?", "8个千+6个千=14个千"}, 56)),
                        beside(thousandsMakingTenThousand(14),
                               afterCue((placeTable("14000") / line("8000+6000=#")).atOnce()))));
  lesson.teach("记一记", "整千数相加，先加千位上的数，9+7=#；|再在后面添上三个0，|得[9000+7000]。",
               stacked({line(concat("9+7=", 9 + 7), 62), line("添上^三个0^", 62),
                        zerosPutBack("9000+7000=#", 3, 62)},
                       62));
});

/// The climb up the snowy mountain, with what is still ahead of the climber written as `ahead`.
Figure climbUpTheMountain(const std::string& ahead) {
  // The legs are shares of the whole climb and add up to 1: 2000 of 5000 metres is 0.4, which
  // leaves 0.6. The `false` marks the leg not yet climbed. `lineUp` is given a single item here,
  // which turns the journey into a figure.
  return lineUp({journey({.legs = {{0.4, "爬了2000米"}, {0.6, ahead, false}},
                          .goal = "triangular-flag",
                          .traveller = "person-walking-facing-right",
                          .climbs = true,
                          .height = "山高5000米"})});
}

const Level level64(64, [](Lesson& lesson) {
  // The same climb is built twice, differing only in its label, so that the answer, 5000 - 2000 =
  // 3000, takes the place of the question mark while the rest of the picture stays as it was.
  lesson.tell({Backdrop::Snow, "goat",
               under(together(replaced(climbUpTheMountain("还有?米"),
                                       climbUpTheMountain(concat("还有", 5000 - 2000, "米"))),
                              afterCue(line("5000-2000=#"))),
                     lines({"5个千-2个千", "=3个千"}, 50), Comes::withLast),
               "雪山高5000米，登山队员爬到了2000米。山羊问豆豆：离山顶还有多少米？",
               "整千数相减，看有几个千。|5个千减2个千是3个千，还有[5000-2000]米，加油爬呀！"});
  lesson.teach("拿走几个千", "这里有六个千，是6000。|拿走四个千，还剩多少呢？",
               together(takeAway(6000, 4000), afterCue(line("6000-4000=?"))));
  lesson.teach("几个千减几个千", "想6-4=#。|6个千减4个千，是2个千，|就是[6000-4000]。",
               lines({concat("6-4=", 6 - 4), "6个千-4个千=2个千", "6000-4000=#"}, 62));
  // The count starts at the very end of the line, 9000, and goes back three thousands to 6000, so
  // the last argument is 1000 here and not 100 as in the lessons on hundreds.
  lesson.teach("倒着数{shu3}", "从9000倒着数{shu3}三个千：|8000，7000，6000。|得数是[9000-3000]。",
               numberLine(4000, 9000, 9000, {-3000}, 1000) / line("9000-3000=#"));
  lesson.teach("记一记",
               "整千数相减，先减千位上的数，8-1=#；|再添上三个0。|两个数一样大，得数就是0。",
               stacked({line(concat("8-1=", 8 - 1), 62), zerosPutBack("8000-1000=#", 3, 62),
                        line("5000-5000=#", 62)},
                       62));
});

/// The run in two legs, with the whole way written under its brace as `whole`.
Figure runInTwoLegs(const std::string& whole) {
  // The `.0` matters: `260 / 640` in whole numbers would be 0 and the leg would have no length. As
  // written the shares are 0.40625 and 0.59375, which add up to 1.
  return lineUp({journey({.legs = {{260.0 / 640, "先跑260米"}, {380.0 / 640, "又跑380米"}},
                          .goal = "chequered-flag",
                          .traveller = "person-running-facing-right",
                          .whole = whole})});
}

const Level level67(67, [](Lesson& lesson) {
  // With `Comes::inTurn` the answer's narration opens with `|` and then has three pieces, as many
  // as the working has lines; keep the two counts equal. The sum drops one zero from each number:
  // 26 + 38 = 64 tens, then 640.
  lesson.tell({Backdrop::Meadow, "horse",
               under(together(replaced(runInTwoLegs("一共?米"),
                                       runInTwoLegs(concat("一共", 260 + 380, "米"))),
                              afterCue(zerosPutBack("260+380=#", 1))),
                     stacked({zerosSetAside("260+380", 50), line("26个十+38个十", 50),
                              line(concat("=", 26 + 38, "个十"), 50)},
                             50),
                     Comes::inTurn),
               "小明先跑了260米，又跑了380米。小马问：他一共跑了多远？",
               "|先不看末尾的0，|26个十加38个十，|是[26+38]个十，一共跑了[260+380]米！"});
  lesson.teach("几百几十",
               "230是两个百和三个十，|140是一个百和四个十。|百和百加，十和十加，得[230+140]。",
               together(gathered(230, 140), afterCue(afterCue(line("230+140=#")))));
  lesson.teach("看成几个十", "算350+280，先不看末尾的0。|35+28=#，|63个十就是[350+280]。",
               stacked({zerosSetAside("350+280=?", 62), line(concat("35+28=", 35 + 28), 62),
                        zerosPutBack("350+280=#", 1, 62)},
                       62));
  // The tens carry here: 6 + 8 = 14, write 4 and carry 1, then 7 + 5 + 1 = 13, which gives 1340.
  lesson.teach("列竖式", "也可以列竖式，满十就进一。", columnSum(760, 580));
  lesson.teach("记一记", "几百几十相加，|先当成两位数来加，|再添上一个0。",
               stacked({zerosSetAside("470+390=?", 62), line(concat("47+39=", 47 + 39), 62),
                        zerosPutBack("470+390=#", 1, 62)},
                       62));
});

const Level level68(68, [](Lesson& lesson) {
  // The story works in tens, 42 - 17 = 25, and puts one zero back for 250. The kite's own label,
  // the caption and the question each hold their numbers separately.
  lesson.tell(
      {Backdrop::Sky, "eagle",
       beside(lineUp({{kiteOnItsLine("放出170米"), "线长420米", "170"}}) /
                  replaced(line("还能放*?*米"), zerosPutBack("420-170=#", 1)),
              stacked({zerosSetAside("420-170", 50), line("42个十-17个十", 50),
                       line(concat("=", 42 - 17, "个十"), 50)},
                      50),
              Comes::inTurn),
       "风筝线长420米，豆豆已经放出170米。还能再放多少米？",
       "|先不看末尾的0，|42个十减17个十，|是[42-17]个十，还能放[420-170]米，飞得{de0}真高！"});
  lesson.teach("去掉几百几十",
               "350是三个百和五个十。|去掉一个百和两个十。|还剩两个百和三个十，是[350-120]。",
               takeAway(350, 120) / line("350-120=#"));
  lesson.teach("看成几个十", "算540-260，先不看末尾的0。|54-26=#，|28个十就是[540-260]。",
               stacked({zerosSetAside("540-260=?", 62), line(concat("54-26=", 54 - 26), 62),
                        zerosPutBack("540-260=#", 1, 62)},
                       62));
  lesson.teach("列竖式", "十位不够减，就从百位退一。", columnDifference(730, 450));
  lesson.teach("记一记", "几百几十相减，|先当成两位数来减，|再添上一个0。",
               stacked({zerosSetAside("810-370=?", 62), line(concat("81-37=", 81 - 37), 62),
                        zerosPutBack("810-370=#", 1, 62)},
                       62));
});

/// A cargo ship on the water: a red hull, the bridge at the stern, and containers on its deck.
Art cargoShip() {
  constexpr Color containers[] = {0x3FA9F5, 0xF2C14E, 0x4CC26B, 0xFF8A3D, 0x9B7BF0};
  constexpr double box = 30;
  Art art;
  art.polygon({{-96, -10}, {92, -10}, {76, 28}, {-84, 28}}, Style(0xD9534F).outlined(0xA33A36, 3));
  art.rect({-96, -10, 188, 8}, Style(colors::white));
  art.rect({-86, -62, 34, 52}, Style(colors::white).outlined(0x9AA7B3, 3), 4);
  art.rect({-80, -52, 22, 10}, Style(0x7FB3E0), 2);
  for (int index = 0; index < 7; ++index) {
    const bool upper = index >= 4;
    // Boxes are 32 apart. The lower four start at -44, -12, 20 and 52, so the last ends at 82,
    // short of the deck's edge at 92. The upper three are shifted by half a step to -28, 4 and 36,
    // so that each rests across two below.
    const double x = -44 + (upper ? index - 4 + 0.5 : index) * (box + 2);
    art.rect({x, upper ? -10 - 2 * box : -10 - box, box, box - 2},
             Style(containers[index % std::size(containers)]).outlined(0x4A3728, 2), 2);
  }
  // Each T mirrors the control point before it, so the one Q shapes all six waves, each 36 wide.
  // They are drawn last so that the water laps over the bottom of the hull at y = 28.
  art.path("M-110 34Q-92 26 -74 34T-38 34T-2 34T34 34T70 34T106 34", stroke(0x3FA9F5, 5));
  return art;
}

// The signs are worked strictly from left to right: 350 + 240 = 590, then 590 - 180 = 410. In the
// first line of the working the carets enclose the step that is done first.
const Level level69(69, [](Lesson& lesson) {
  lesson.tell(
      {Backdrop::Beach, "crab",
       lineUp({{cargoShip(), "有350箱"},
               {going(cargoShip(), crowd({"package"}, 6), Way::in), "装上240箱"},
               {going(cargoShip(), crowd({"package"}, 5), Way::out), "卸下180箱"}}) /
           under(
               askFirst("还有*?*箱", "350+240-180=#"),
               stacked({line("^350+240^-180", 44), line(concat("=", 350 + 240, "-180=#"), 44)}, 44),
               Comes::inTurn),
       "船上有350箱货，装上240箱，又卸下180箱。还有多少箱？",
       "|先加，再减。|350+240=#，再减180，还有[350+240-180]箱！"});
  lesson.teach("运来又运走", "仓库里有460袋米，|运来230袋，|又运走150袋。|运来就加，运走就减。",
               row({{warehouse(), "仓库460袋"},
                    {going(warehouse(), sacks(5), Way::in), "运来230袋"},
                    {going(warehouse(), sacks(4), Way::out), "运走150袋"}}) /
                   line("460+230-150=?"));
  lesson.teach("先加后减", "从左往右，一步一步算。", inTwoSteps("460+230-150"));
  lesson.teach("先减后加", "从左往右，先算720-340。", inTwoSteps("720-340+190"));
  // The middle line prints both steps in tens, "58-26+41=32+41=73", and one zero put back gives
  // 730. All three numbers must end in 0 for this shortcut to hold.
  lesson.teach("记一记", "每个数末尾都是0，|可以先算有几个十，得[58-26+41]个十，|再添上一个0。",
               stacked({zerosSetAside("580-260+410=?", 60),
                        line(concat("58-26+41=", 58 - 26, "+41=", 58 - 26 + 41), 60),
                        zerosPutBack("580-260+410=#", 1, 60)},
                       60));
});

/// The reading corner's bookcase, its two shelves full of books standing spine out.
Art bookcaseOfBooks() {
  constexpr double width = 150;
  constexpr double shelf = 62;
  constexpr double board = 8;
  constexpr Color wood = 0xC58A52;
  constexpr Color spines[] = {0xF07F7F, 0x5FA8E8, 0xF2C14E, 0x6CC58A, 0x9B7BF0, 0xFF8A3D};
  Art art;
  art.rect({-width / 2, -2 * shelf - board, width, 2 * shelf + 2 * board},
           Style(wood).outlined(wood.darker(0.3), 3), 6);
  for (int level = 0; level < 2; ++level) {
    // `bottom` is the line the books stand on: 0 for the lower shelf and -62 for the upper one.
    // The dark backing is drawn first in each pass so that the books cover it.
    const double bottom = -level * shelf;
    art.rect({-width / 2 + board, bottom - shelf + board, width - 2 * board, shelf - board},
             Style(0x8B5A33), 2);
    double x = -width / 2 + board + 3;
    // The number of books follows from their widths. Seven fit on each shelf, ending at 64 on the
    // lower and 67 on the upper, while the opening ends at 67. The test reserves 16 though a spine
    // can be 20 thick, so retrace both rows after changing any width.
    for (int book = 0; x < width / 2 - board - 16; ++book) {
      const double thick = 14 + (book + level) % 3 * 3;
      // Heights vary from 37 to 48 by a fixed pattern, so the case looks the same at every
      // drawing. The opening is 54 high, which leaves at least 6 above the tallest book.
      const double tall = shelf - board - 6 - (book * 5 + level * 3) % 12;
      art.rect({x, bottom - tall, thick, tall},
               Style(spines[(book + level * 2) % std::size(spines)]), 2);
      x += thick + 2;
    }
  }
  return art;
}

/// New books just bought, standing up out of a shopping bag.
Art bagOfNewBooks() {
  // The bag is added after the books so that it hides their lower part; in the other order they
  // would stand in front of it.
  return Art()
      .add(picture("books", 96), Point{-6, -40})
      .add(picture("shopping-bags", 130), Point{0, 20});
}

const Level level70(70, [](Lesson& lesson) {
  // The narration has one piece for each column of the sum: 6 + 8 = 14, write 4 and carry 1; 7 + 5
  // + 1 = 13, write 3 and carry 1; 2 + 1 + 1 = 4, so 434.
  lesson.tell({Backdrop::Classroom, "owl",
               beside(lineUp({{bookcaseOfBooks().scaled(1.3), "原有276本"},
                              {bagOfNewBooks().scaled(1.3), "又买来158本"}}) /
                          ask("276+158=#"),
                      stepwise(columnSum(276, 158)), Comes::inTurn),
               "图书角有276本书，又买来158本。现在一共有多少本？",
               "|个位满十，写4进1，|十位满十，写3进1，|百位2加1加1得4，一共[276+158]本！"});
  lesson.teach("百、十、一{yi1}分别加",
               "124和|213合起来。|百和百加，十和十加，一和一加，得[124+213]。",
               together(gathered(124, 213), afterCue(afterCue(line("124+213=#")))));
  lesson.teach("进一次位", "数位对齐，从个位加起。", columnSum(271, 453));
  lesson.teach("连续进位", "哪一位满十，就向前一位进一。", columnSum(685, 749));
  lesson.teach(
      "记一记", "三位数加法，|相同数位对齐，|从个位加起，|进上来的1别忘了加。",
      once(columnSum(398, 247)) | lines({"相同数位^对齐^", "从^个位^加起", "别忘了^进位的1^"}));
});

const Level level71(71, [](Lesson& lesson) {
  // Both columns that borrow show 12, for different reasons: the ones are 2 + 10, while the tens
  // are 3 less the 1 lent, plus 10. So 12 - 8 = 4, 12 - 7 = 5, 4 - 1 = 3, which makes 354.
  lesson.tell(
      {Backdrop::Farm, "chicken",
       beside(lineUp({{basketOfEggs().scaled(1.3), "收了532个"},
                      {going(basketOfEggs(), eggs(4), Way::out).scaled(1.3), "送出178个"}}) /
                  ask("532-178=#"),
              stepwise(columnDifference(532, 178)), Comes::inTurn),
       "农场收了532个鸡蛋，豆豆送出178个。还剩多少个呢？",
       "|个位不够减，退一，12减8得4，|十位再退一，12减7得5，|百位得3，剩[532-178]个！"});
  lesson.teach("百、十、一{yi1}分别减",
               "从345里|去掉一个百、两个十和三个一。|百减百，十减十，一减一，得[345-123]。",
               takeAway(345, 123) / line("345-123=#"));
  lesson.teach("退一次位", "数位对齐，从个位减起。", columnDifference(637, 254));
  lesson.teach("连续退位", "不够减就退1。", columnDifference(523, 168));
  // `/` binds tighter than `|`, so without the parentheses the rule would belong to the second
  // working alone instead of standing under both. The sum starts from 814 - 369 = 445, and 445 +
  // 369 leads back to 814, which is the check being taught.
  lesson.teach("用加法验算", "算完了，对不对呢？|把差{cha1}和减数加起来，|等于被减数，就算对了。",
               (once(columnDifference(814, 369)) |
                once(columnSum(814 - 369, 369)).recolored(chalk::yellow, chalk::white)) /
                   line("差+减数=被减数", 50));
});

const Level level72(72, [](Lesson& lesson) {
  // The parentheses in `std::vector(5, 100 * yuan)` ask for five copies of one note, 500 yuan in
  // all; braces would be read as a list of elements instead.
  lesson.tell({Backdrop::Shop, "cat",
               beside(lineUp({{picture("bicycle", 240), "268元"},
                              {cash(std::vector(5, 100 * yuan), 170), "付了500元"}}) /
                          ask("500-268=#"),
                      stepwise(columnDifference(500, 268)), Comes::inTurn),
               "自行车268元，豆豆付了500元。豆豆能找回多少钱？",
               "|个位不够减，从百位退一，10减8得2，|9减6得3，|4减2得2，找回[500-268]元！"});
  lesson.teach("个位不够减",
               "300只有三个百，十位和个位都是0。|要减去126，个位不够减，该从哪一位退呢？",
               blocks(300) / line("300-126=?"));
  // The pieces still add up to the number taken apart: 2 hundreds, 9 tens and 10 ones are 200 + 90
  // + 10 = 300. The next lesson subtracts 126 from this same 300.
  lesson.teach(
      "拆开一个百",
      "从百位退一，换成10个十；|再从十位退一，换成10个一。|300就成了2个百、9个十和10个一。",
      together(hundredBrokenUp(3), lines({"300：3个百=2个百+10个十", "10个十=9个十+10个一",
                                          "300就是2个百+9个十+10个一"},
                                         56)));
  lesson.teach("列竖式", "十位是0，就从百位退。", columnDifference(300, 126));
  lesson.teach(
      "记一记", "像这样连续退位，|个位用10减，|十位用9减，|百位要少1。",
      once(columnDifference(800, 347)) | lines({"个位用^10^减", "十位用^9^减", "百位^少1^"}));
});

/// The delivery station in the street: a shed with a blue roof and parcels stacked in its door.
Art deliveryStation() {
  constexpr double parcel = 46;
  Art art = shed({0xF3EEE6, 0x9AA7B3, 0x3FA9F5, 0x2F86C4, 50, {-70, -100, 140, 100}});
  // Three parcels side by side take 3 × 46 = 138 of the 140 wide doorway, and two more sit over
  // the joints. Each is drawn 6 larger than its spacing so that neighbours meet without gaps.
  for (const Point at :
       {Point{-parcel, -parcel / 2}, Point{0, -parcel / 2}, Point{parcel, -parcel / 2},
        Point{-parcel / 2, -parcel * 1.4}, Point{parcel / 2, -parcel * 1.4}}) {
    art.add(picture("package", parcel + 6), at);
  }
  return art;
}

const Level level73(73, [](Lesson& lesson) {
  // `Way` is seen from the vehicle, not from the station: parcels leaving the station go into the
  // lorry, and those arriving come out of the truck. Hence `in` stands beside "运走" and `out`
  // beside "送来".
  lesson.tell(
      {Backdrop::Street, "dove",
       lineUp(
           {{deliveryStation(), "快递站325个"},
            {going(picture("articulated-lorry", 150), crowd({"package"}, 5), Way::in), "运走148个"},
            {going(picture("delivery-truck", 150), crowd({"package"}, 6), Way::out),
             "送来206个"}}) /
           under(
               askFirst("还有*?*个", "325-148+206=#"),
               stacked({line("^325-148^+206", 44), line(concat("=", 325 - 148, "+206=#"), 44)}, 44),
               Comes::inTurn),
       "快递站有325个箱子，运走148个，又送来206个。还有多少个？",
       "|先减，再加。|325-148=#，再加206，还有[325-148+206]个！"});
  lesson.teach(
      "买进和借出", "图书馆有358本书，|买来267本，|又借出419本。|先加后减，从左往右算。",
      row({{bookcaseOfBooks(), "图书馆358本"},
           {going(bookcaseOfBooks(), crowd({"green-book", "blue-book", "orange-book"}, 5), Way::in),
            "买来267本"},
           {going(bookcaseOfBooks(), crowd({"blue-book", "orange-book", "green-book"}, 6),
                  Way::out),
            "借出419本"}}) /
          line("358+267-419=?"));
  lesson.teach("第一步", "先算前面的加法。", columnSum(358, 267));
  // The first number repeats the sum of the step before, 358 + 267 = 625, so this step goes on
  // from that result: 625 - 419 = 206.
  lesson.teach("第二步", "再用得数减419。", columnDifference(358 + 267, 419));
  lesson.teach("记一记", "从左往右，先算785-352。", inTwoSteps("785-352+146"));
});

/// The table of places for the number; then a finger on each heading from the right, as the
/// places are named.
Figure namedFromTheRight(const std::string& number) {
  // As the table sets its columns: side by side, each heading's middle on the first line.
  constexpr double columnWidth = 140;
  // This and `columnWidth` repeat the table's own layout by hand; if the table's columns or
  // headings move, the finger misses them until both are changed too.
  constexpr double headingTop = -42;
  Figure figure = placeTable(number, chalk::white);
  figure.next(Pace::Spoken);
  // The index is signed because it has to reach -1 for the loop to end; an unsigned one would
  // never fall below 0. "2135" is visited at x = 420, 280, 140 and 0, from ones to thousands. An
  // empty number starts at -1 and points at nothing.
  for (int index = static_cast<int>(number.size()) - 1; index >= 0; --index) {
    figure.pointAt({index * columnWidth, headingTop});
  }
  return figure;
}

const Level level86(86, [](Lesson& lesson) {
  lesson.tell({Backdrop::Meadow, "lion",
               beside(lineUp({{grandstand().scaled(1.15), "东看台3650人"},
                              {grandstand().scaled(1.15), "西看台2780人"}}) /
                          ask("3650+2780=#"),
                      stepwise(columnSum(3650, 2780)), Comes::inTurn),
               "东看台有3650人，西看台有2780人。一共多少人来看球？",
               "|个位是0，|十位满十，写3进1，|百位满十，写4进1，|千位得6，一共[3650+2780]人！"});
  lesson.teach("认识千位",
               "这是数位表。|从右边起，是个位、十位、百位、千位。|"
               "2135里有2个千、1个百、3个十和5个一。",
               namedFromTheRight("2135") / blocks(2135));
  lesson.teach("四位数加法", "从个位加起。", columnSum(2135, 1462));
  lesson.teach("连续进位", "满十就进一。", columnSum(4270, 2850));
  // The second number is a digit shorter, so it must line up at the ones. Three columns in a row
  // make 13, and the last carry turns the 5 thousands into 6: 5836 + 497 = 6333.
  lesson.teach("记一记",
               "两个数的位数不同，|要从右边的个位对齐，|从个位加起，|哪一位满十就向前进1。",
               once(columnSum(5836, 497)) | lines({"^个位^对齐", "从个位加起", "满十^进1^"}));
});

/// The way to the oasis, drawn larger than a journey is, since the story's card is wide.
Item wayToTheOasis() {
  constexpr double larger = 1.3;
  // The second leg is what is left, 4200 - 1650 = 2550, so the shares add up to 1; the `.0` keeps
  // the division from being done in whole numbers. Its label stays "?" because the story asks for
  // it.
  Item way = journey({.legs = {{1650.0 / 4200, "走了1650米"}, {2550.0 / 4200, "?", false}},
                      .goal = "palm-tree",
                      .traveller = "person-walking-facing-right",
                      .whole = "全程4200米"});
  way.art = way.art.scaled(larger);
  return way;
}

const Level level87(87, [](Lesson& lesson) {
  // The hundreds both lend and borrow: 2 less 1 is 1, and with 10 from the thousands it is 11. So
  // the columns give 0, 10 - 5 = 5, 11 - 6 = 5 and 3 - 1 = 2, which makes 2550.
  lesson.tell({Backdrop::Desert, "camel",
               beside(lineUp({wayToTheOasis()}) / ask("4200-1650=#"),
                      stepwise(columnDifference(4200, 1650)), Comes::inTurn),
               "到绿洲有4200米，已经走了1650米。还有多远呢？",
               "|个位是0，|百位退1，十位10减5得5，|千位退1，百位11减6得5，|还有[4200-1650]米！"});
  lesson.teach("大数也一样减",
               "先看数位表。|3254里有3个千、2个百、5个十和4个一，相同数位上的数才能相减。",
               placeTable("3254", chalk::white) / blocks(3254));
  lesson.teach("四位数减法", "从个位减起。", columnDifference(3254, 1123));
  lesson.teach("退位", "不够减就退一。", columnDifference(6270, 2540));
  // Across two zeros, worked a place at a time beside the rules it uses.
  lesson.teach(
      "记一记",
      "先把个位对齐。|个位不够减，遇到0就再向前退，13-8=#；|这个0就当{dang4}9来减，9-6=#；|"
      "9-7=#；|千位剩4，结果是[5003-768]。",
      beside(columnDifference(5003, 768).working,
             lines({"^个位^对齐", "不够减，^退1当10^", "0上有点^看作9^"})));
});

}  // namespace
}  // namespace kit::lessons
