// Sharing equally, and long division.
#include "lessons/Lesson.h"
#include "lessons/figures/Scenes.h"

namespace kit::lessons {
namespace {

/// The table of `number` with, in one more step, a ring around the row of `factor`, where the
/// voice finds it.
Figure ringedRow(Figure table, int factor, int number) {
  const int perColumn = number <= 6 ? 3 : (number + 1) / 2;
  const Point at{(factor - 1) / perColumn * 540.0, (factor - 1) % perColumn * 72.0};
  return table.next().draw(
      Art().rect({at.x - 14, at.y - 33, 500, 66}, stroke(colors::orange, 5), 18));
}

/// The things shared out, and the question under them. The working is written where their heap
/// stood, once they have gone to their plates: the division as they go, then the rhyme to think
/// of, with the answer.
Figure sharedAndWorkedOut(const Figure& sharing, const std::string& question,
                          const std::string& division, const std::string& rhyme) {
  constexpr double size = 56;
  Rect heap;
  for (const Rect thing : sharing.things()) {
    heap = heap.united(thing);
  }
  const Figure working = afterCue(line(division, size) | line(rhyme, size));
  return together(sharing, askFirst(question, concat(division, "=#")).lastHeldBy(1))
      .overlay(working, heap.centre() - working.box().centre());
}

/// An empty bookcase of `layers` shelves, as wood seen from the front.
Art bookcase(int layers) {
  constexpr Size outside{96, 150};
  constexpr double board = 7;
  constexpr Color wood = 0xC58A52;
  constexpr Color back = 0x8B5A33;
  const double layer = (outside.height - board) / layers;
  Art art;
  art.rect({{}, outside}, Style(wood).outlined(wood.darker(0.3), 3), 6);
  for (int index = 0; index < layers; ++index) {
    art.rect({board, board + index * layer, outside.width - 2 * board, layer - board}, back, 2);
  }
  return art;
}

/// Three rows of seven flags; a loop round each row, as 21 is shared into rows of 7; then, in
/// their place, a loop round each column, as 21 is shared into columns of 3.
Figure flagsByRowsThenColumns() {
  constexpr int columns = 7;
  constexpr int rows = 3;
  Figure figure = things("triangular-flag", columns * rows, columns);
  const auto loopRound = [&](int first, int step, int count) {
    Rect box = figure.marks()[static_cast<std::size_t>(first)].box();
    for (int index = 1; index < count; ++index) {
      box = box.united(figure.marks()[static_cast<std::size_t>(first + index * step)].box());
    }
    return box.grown(5);
  };
  figure.next();
  std::vector<int> rowLoops;
  for (int row = 0; row < rows; ++row) {
    figure.draw(Art().rect(loopRound(row * columns, 1, columns), stroke(chalk::pale, 4), 20));
    rowLoops.push_back(figure.latest());
  }
  figure.next();
  for (const int loop : rowLoops) {
    figure.erase(loop);
  }
  for (int column = 0; column < columns; ++column) {
    figure.draw(Art().rect(loopRound(column, columns, rows), stroke(colors::blue, 4), 20));
  }
  return figure;
}

/// Three plates of four pancakes, the last of them named as the dog's, which the two more join.
Figure platesWithTheDogs() {
  Figure plates = groupsThenAdded("pancakes", 3, 4, 2, "再添2份");
  const Rect last = plates.marks()[2].box();
  // Written in the first step, under the plate, where it stays as the pancakes come.
  Figure name;
  name.write("小狗的", {last.centre().x, last.bottom() + 28}, 36);
  return Figure(plates).overlay(name);
}

const Level level59(59, [](Lesson& lesson) {
  lesson.tell({Backdrop::Forest, "monkey",
               sharedAndWorkedOut(shared("peach", 12, 3), "每盘*?*个", "12÷3", "@34"),
               "豆豆有12个桃子，要平均放进3个盘子，给小猴吃。每盘放几个呢？",
               "|平均分，用除法。|想口诀：@34。每盘放[12÷3]个桃子，小猴真高兴！"});
  lesson.teach("平均分", "把6块糖分到3个盘子里，|一块一块轮流放。|每盘一样多，叫平均分，6÷3=#。",
               shared("candy", 6, 3) / line("6÷3=#"));
  // Backwards, the strawberries come together in a heap and are shared out again.
  lesson.teach(
      "除法和乘法", "4盘草莓，每盘3颗，|3×4=#。|反过来，12颗|平均分成4盘，12÷4=#。",
      together(replaced(Figure(groups("strawberry", 4, 3)).next(), shared("strawberry", 12, 4)),
               afterCue(line("3×4=#") | afterCue(line("12÷4=#")))));
  lesson.teach("用口诀求商", "算20÷5，想：几和5相乘得20？|@45，|所以商是[20÷5]。",
               lines({"20÷5=?  想：几乘5得20", "@45", "20÷5=#"}, 64));
  lesson.teach("记一记", "算30÷6，除数是6，就想6的口诀。|@56，|能算30÷6=#，|也能算30÷5=#。",
               lines({"30÷6=?", "@56", "30÷6=#", "30÷5=#"}, 60));
});

const Level level60(60, [](Lesson& lesson) {
  lesson.tell(
      {Backdrop::Night, "rabbit",
       sharedAndWorkedOut(shared("moon-cake", 56, 7, Holder::box), "每盒*?*个", "56÷7", "@78"),
       "中秋节，豆豆做了56个月饼，平均装进7个盒子。每盒装几个？",
       "|轮流装进盒子，平均分，用除法。|想口诀：@78，每盒装[56÷7]个月饼，一起赏月吧！"});
  lesson.teach(
      "一幅图，两道除法", "21面小旗，每行7面，有3行。|21÷7=#，|21÷3=#，用的都是@37。",
      together(flagsByRowsThenColumns(), afterCue(together(line("21÷7=#", 58) | line("21÷3=#", 58),
                                                           afterCue(line("@37", 52))))));
  lesson.teach("想8的口诀", "算48÷8，在8的口诀里找48。|@68，所以商是[48÷8]。",
               together(ringedRow(once(timesTable(8)), 6, 8), afterCue(line("48÷8=#", 56))));
  lesson.teach("想9的口诀", "算63÷9，想：几和9相乘得63？|@79，|所以商是[63÷9]。",
               lines({"63÷9=?  想：几乘9得63", "@79", "63÷9=#"}, 64));
  lesson.teach("记一记",
               "做除法，想乘法：@89，72÷8=#。|一个数除以1，还是它自己。|"
               "两个相同的数相除，商是1，|0除外，因为0不能作除数。",
               lines({"@89  72÷8=#", "7÷1=#", "9÷9=#", "0不能作除数"}, 52));
});

const Level level66(66, [](Lesson& lesson) {
  lesson.tell(
      {Backdrop::Room, "dog",
       // The two pancakes go onto the dog's plate as the voice adds them.
       together(platesWithTheDogs().lastHeldBy(3),
                afterCue(together(
                    askFirst("小狗*?*份", "12÷3+2=#").lastHeldBy(2),
                    afterCue(lines({"^12÷3^+2", concat("=", 12 / 3, "+2"), "=[12÷3+2]"}, 48))))),
       "12份松饼平均放3盘，豆豆给小狗那盘再添2份。它能吃几份？",
       "|先算除法，再算加法。|12÷3=[12÷3]，|再加2，小狗能吃[12÷3+2]份，真香！"});
  lesson.teach(
      "先分，再添", "8个橘子平均放2盘，|每盘4个。|给一盘再添3个，这盘就有[8÷2+3]个。",
      together(sharedThenAdded("tangerine", 8, 2, 3),
               afterCue(lines({concat("8÷2=", 8 / 2), concat("8÷2+3=", 8 / 2, "+3=#")}, 60))));
  lesson.teach("除减", "有除法又有减法，先算除法。", inTwoSteps("54÷6-4"));
  lesson.teach("除法在后面", "除法写在后面，也要先算。", inTwoSteps("40-35÷7"));
  lesson.teach("记一记", "先算除法，后算加减，再试一道。", inTwoSteps("26+72÷9"));
});

/// A few of the things heaped together, as a picture of many: one heap, not a number to count.
Art heapOf(const std::string& name, int shown) {
  constexpr double size = 80;
  constexpr double pitch = 26;
  Art heap;
  // Rows of the heap from the back, each one shorter, so that it rises in the middle.
  for (int row = 0, placed = 0; placed < shown; ++row) {
    const int inRow = std::min(shown - placed, 4 - row);
    for (int index = 0; index < inRow; ++index) {
      heap.add(picture(name, size), {(index - (inRow - 1) / 2.0) * pitch, -row * pitch * 0.8});
    }
    placed += inRow;
  }
  return heap.centred();
}

/// Blocks shared out place by place, beside the division that is answered as the last place is
/// shared and, under it, one line of working for each place and the shares added up, at `size`.
Figure sharedByPlaces(int number, int parts, const std::vector<std::string>& working, double size) {
  const int lastStep = static_cast<int>(working.size());
  return beside(sharedBlocks(number, parts),
                Figure(answeredIn(lastStep, concat(number, "÷", parts, "=#"), size))
                    .overlay(afterCue(lines(working, size)), {0, size * 1.55}));
}

const Level level77(77, [](Lesson& lesson) {
  lesson.tell({Backdrop::Classroom, "panda",
               beside((lineUp({{heapOf("pencil", 7).scaled(1.5), "52支"}}) |
                       looped(lineUp({teams(4, 3)}), "4个小组", chalk::white)) /
                          ask("52÷4=#"),
                      stepwise(longDivision(52, 4)), Comes::inTurn),
               "豆豆要把52支铅笔平均分给4个小组。每个小组分{fen1}几支？",
               "|十位5除以4商1余1，|落下2，12除以4商3，每组[52÷4]支，正好分完！"});
  lesson.teach("先分十，再分一",
               "把46平均分成2份。|先分40，每份20；|再分6，每份3；|每份一共[46÷2]。",
               sharedByPlaces(46, 2, {"40÷2=20", "6÷2=3", "20+3=$"}, 54));
  lesson.teach("列竖式", "从十位除起，商写在上面。", longDivision(46, 2));
  lesson.teach("十位有剩余", "十位余下的，和个位合起来再除。", longDivision(75, 3));
  lesson.teach("记一记",
               "除法竖式有五步：|先商，|再乘，|再减，|再比一比余数和除数，|然后落下一位接着除。",
               beside(inFiveSteps(96, 4),
                      afterCue(lines({"一^商^", "二^乘^", "三^减^", "四^比^", "五^落^"}, 60))));
});

/// 14 strawberries dealt to four plates; the two left over go to 豆豆, who stands on the left.
Figure leftToTheHero() {
  constexpr int count = 14;
  constexpr int plates = 4;
  constexpr Point besideTheHero{-170, 0};
  Figure figure = shared("strawberry", count, plates);
  // The plates are drawn first, then the strawberries in their order, the leftovers last.
  const int firstLeft = plates + count - count % plates;
  for (int index = firstLeft; index < plates + count; ++index) {
    figure.send(index, besideTheHero + Point{0, (index - firstLeft) * 50.0}, Figure::Moves::last);
  }
  return figure;
}

/// The things dealt to plates in a row; those left over go aside, right of the last plate, as
/// the dealing ends, and do not seem to wait above a plate of their own.
Figure sharedWithLeftAside(const std::string& name, int count, int plates) {
  constexpr double apart = 60;
  constexpr double pitch = 50;
  Figure figure = shared(name, count, plates);
  // The plates are drawn first, then the things in their order, the leftovers last.
  const Rect last = figure.marks()[static_cast<std::size_t>(plates - 1)].box();
  const int firstLeft = plates + count - count % plates;
  for (int index = firstLeft; index < plates + count; ++index) {
    figure.send(index, {last.right() + apart, last.centre().y + (index - firstLeft) * pitch},
                Figure::Moves::last);
  }
  return figure;
}

const Level level78(78, [](Lesson& lesson) {
  lesson.tell({Backdrop::Meadow, "hedgehog", together(leftToTheHero(), ask("14÷4=%").lastHeldBy(1)),
               "豆豆把14颗草莓平均放进4个盘子。每盘放几颗，还剩几颗？",
               "|一盘一颗，轮流放。|每盘3颗，还剩2颗，这就是余数，留给豆豆吧！"});
  lesson.teach("分不完，有剩余", "7块饼干平均放3盘，|每盘2块，还剩1块。|剩下的叫余数，7÷3=%。",
               sharedWithLeftAside("cookie", 7, 3) / line("7÷3=%"));
  const Worked tried = longDivision(23, 5);
  lesson.teach("试商", "算23÷5，@45最接近23，又不超过它。" + tried.words,
               together(line("@45，~@55~", 56), tried.figure));
  lesson.teach("商是两位数", "算47÷4，从十位除起。", longDivision(47, 4));
  lesson.teach("余数要比除数小",
               "除以3，余数可以是1，|也可以是2。|满3个，|就能再分一次，所以余数一定比除数小。",
               beside(lines({"10÷3=%", "11÷3=%", "12÷3=#"}, 62),
                      afterCue(afterCue(shared("cookie", 12, 3)))));
});

const Level level79(79, [](Lesson& lesson) {
  lesson.tell(
      {Backdrop::Farm, "mouse",
       beside((lineUp({{heapOf("peanuts", 9).scaled(1.5), "375颗"}}) |
               looped(things(picture("shopping-bags", 110), 3, 3), "3个口袋", chalk::white)) /
                  ask("375÷3=#"),
              stepwise(longDivision(375, 3)), Comes::inTurn),
       "豆豆收了375颗花生，平均装进3个口袋。每袋装多少颗？",
       "|百位3除以3商1，|落下7，7除以3商2余1，|落下5，15除以3商5，每袋[375÷3]颗！"});
  lesson.teach("从百位分起", "把246平均分成2份。|先分百，|再分十，|最后分一。|每份是[246÷2]。",
               sharedByPlaces(246, 2, {"200÷2=100", "40÷2=20", "6÷2=3", "100+20+3=$"}, 50));
  // Beside the division, the comparison that sends the child on to the first two digits.
  const Worked tooSmall = longDivision(156, 6);
  lesson.teach("百位不够除", "百位的1比6小，就看前两位。" + tooSmall.words,
               beside(tooSmall.figure, once(lines({"1<6，不够商1", "看前两位：^15^"}, 50))));
  lesson.teach("有余数", "除到个位还有剩余，就是余数。", longDivision(347, 5));
  lesson.teach("记一记",
               "从高位除起，|不够除就多看一位。|除到哪一位，商就写在哪一位上，|余数要比除数小。",
               once(longDivision(293, 4)) |
                   lines({"不够除，^多看一位^", "商要^对准数位^", "余数^小于^除数"}, 60));
});

/// The sign on a classroom's door, with the class's name.
Art classSign(const std::string& name) {
  constexpr Rect plate{-58, -32, 116, 64};
  constexpr Color wood = 0xC58A52;
  return Art()
      .rect(plate, Style(colors::white).outlined(wood.darker(0.3), 5), 10)
      .rect(plate.grown(-9), wood, 6)
      .text(name, {0, 0}, 36, colors::white, Face::Bold);
}

/// The two classes, each by the sign on its door.
Figure twoClasses() {
  constexpr double apart = 140;
  Figure classes;
  classes.put(classSign("一班"), {0, 0}).put(classSign("二班"), {apart, 0});
  return classes;
}

const Level level84(84, [](Lesson& lesson) {
  lesson.tell({Backdrop::Meadow, "ewe",
               (lineUp({{things(picture("seedling", 90), 6, 3).still(), "200棵"}}) |
                looped(twoClasses(), "2个班", chalk::white)) /
                   lineUp({{teams(5, 3), "每班5组"}}) /
                   together(askFirst("每组*?*棵", "200÷2÷5=#").lastHeldBy(1),
                            afterCue(lines({"200÷2=$", "100÷5=#"}, 48))),
               "200棵树苗平均分给2个班，每个班再平均分给5个组。每组分{fen1}几棵？",
               "|先算每班，200÷2=100；|再算每组，100÷5=20，每组[200÷2÷5]棵！"});
  lesson.teach(
      "分了再分",
      "400本书平均放进2个书架，|每个书架有5层，每层放得一样多。|"
      "每层放几本？先除以2，再除以5，这就是连除。",
      (lineUp({{"books", "400本"}}) | lineUp({{bookcase(5), "5层"}, {bookcase(5), "5层"}})) /
          line("400÷2÷5=?"));
  lesson.teach("从左往右算", "连除要从左往右算。", inTwoSteps("400÷2÷5"));
  lesson.teach("算一算", "用第一步的商，接着除。", inTwoSteps("700÷5÷4"));
  lesson.teach("巧算",
               "连续除以两个数，等于除以这两个数的积。|5×2=#，|所以算900÷10就可以了，得[900÷10]。",
               lines({"900÷5÷2=900÷(5×2)", "5×2=$", "900÷10=#"}, 54));
});

const Level level85(85, [](Lesson& lesson) {
  lesson.tell({Backdrop::Room, "tiger",
               beside((lineUp({{heapOf("dumpling", 9).scaled(1.5), "306个"}}) |
                       looped(things("pot-of-food", 3, 3), "3锅", chalk::white)) /
                          ask("306÷3=#"),
                      stepwise(longDivision(306, 3)), Comes::inTurn),
               "过年包了306个饺子，要平均分3锅煮。每锅煮多少个？",
               "|百位3除以3商1，|十位是0，商0占位，|落下6，6除以3商2，每锅[306÷3]个！"});
  lesson.teach("0除以一个数",
               "一个西瓜也没有，平均分到3个盘子里，盘子还是空的。|0除以不是0的数，都得0。",
               once(lineUp({{"basket", "0个西瓜"}}) | groups("watermelon", 3, 0)) / line("0÷3=#"));
  lesson.teach("商中间的0", "算408÷4，十位的0不能漏掉。", longDivision(408, 4));
  lesson.teach("0前面有余数", "前一位有余数，就和0合起来再除。", longDivision(405, 3));
  lesson.teach("商末尾的0", "除到个位才算完。", longDivision(600, 5));
});

/// The things in groups of `each`, a group `perRow` wide: groups of one row stand one under the
/// other, as strings, and others side by side, as bunches. The whole is named; then a loop round
/// each group, numbered as it is counted. With `heapWidth`, the things first lie in even rows of
/// that many, where no group can be seen, and go into their groups as these are counted. Things
/// as wide as tall stand apart at `thingSize` 30, where larger ones overlap as roses can. With
/// `groupsPerLine`, the groups stand that many side by side in lines one under the other, which
/// keeps many things from being drawn small in a long row.
Figure groupsOf(const std::string& name, int count, int each, int perRow, const std::string& whole,
                int heapWidth = 0, double thingSize = 42, int groupsPerLine = 0) {
  constexpr double pitch = 30;
  constexpr double rowPitch = 52;
  constexpr double apart = 40;
  // Room above each line of groups for the numbers written as they are counted.
  constexpr double numbered = 64;
  const int rows = each / perRow;
  const bool stacked = rows == 1 && groupsPerLine == 0;
  const auto corner = [&](int group) {
    if (stacked) {
      return Point{0, group * rowPitch};
    }
    const int line = groupsPerLine > 0 ? group / groupsPerLine : 0;
    const int column = groupsPerLine > 0 ? group % groupsPerLine : group;
    return Point{column * (perRow * pitch + apart), line * (rows * rowPitch + numbered)};
  };
  const auto place = [&](int index) {
    const int member = index % each;
    return corner(index / each) + Point{member % perRow * pitch, member / perRow * rowPitch};
  };
  Figure figure;
  const Art thing = picture(name, thingSize);
  if (heapWidth > 0) {
    double groupsWidth = 0;
    for (int index = 0; index < count; ++index) {
      groupsWidth = std::max(groupsWidth, place(index).x);
    }
    const double heapLeft = (groupsWidth - (heapWidth - 1) * pitch) / 2;
    for (int index = 0; index < count; ++index) {
      figure.put(thing, {heapLeft + index % heapWidth * pitch, index / heapWidth * rowPitch});
    }
  } else {
    for (int index = 0; index < count; ++index) {
      figure.put(thing, place(index));
    }
  }
  // The whole is named under the heap and under the groups the things go into.
  double bottom = figure.box().bottom();
  for (int index = 0; index < count; ++index) {
    bottom = std::max(bottom, place(index).y + thingSize / 2);
  }
  figure.write(whole, {figure.box().centre().x, bottom + 36}, 40);
  figure.next(Pace::Spoken);
  for (int group = 0; group < count / each; ++group) {
    const Point at = corner(group);
    const Rect loop{at.x - pitch / 2 - 4, at.y - rowPitch / 2 + 4, perRow * pitch + 8,
                    rows * rowPitch - 8};
    if (heapWidth > 0) {
      for (int index = group * each; index < (group + 1) * each; ++index) {
        figure.send(index, place(index));
      }
    }
    figure.draw(Art().rect(loop, stroke(chalk::pale, 3), 20));
    if (stacked) {
      figure.write(concat(group + 1), {loop.x - 30, at.y}, 40);
    } else {
      figure.write(concat(group + 1), {loop.centre().x, loop.y - 30}, 40);
    }
  }
  return figure;
}

/// A street of houses with a string of lanterns hung across it.
Art streetWithLanterns() {
  constexpr double size = 150;
  constexpr double end = size / 2;
  constexpr double top = -size * 0.6;
  constexpr double sag = 10;
  constexpr int hung = 5;
  constexpr double lantern = 30;
  Art street = picture("houses", size);
  street.path(concat("M", -end, " ", top, "Q0 ", top + 2 * sag, " ", end, " ", top),
              stroke(colors::ink, 3));
  for (int index = 0; index < hung; ++index) {
    const double x = (index - (hung - 1) / 2.0) * size / hung;
    const double y = top + sag * (1 - (x / end) * (x / end));
    street.add(picture("red-paper-lantern", lantern), {x, y + lantern / 2});
  }
  return street;
}

const Level level89(89, [](Lesson& lesson) {
  lesson.tell({Backdrop::Night, "dragon",
               together(beside(groupsOf("red-paper-lantern", 80, 20, 10, "80盏", 16, 46, 2),
                               lineUp({{streetWithLanterns(), "每条街20盏"}})),
                        ask("80÷20=#")),
               "豆豆有80盏灯笼，每条街挂20盏。可以挂满几条街？",
               "80里面有几个20呢？|4个20是80，可以挂满[80÷20]条街，真漂亮！"});
  lesson.teach("里面有几个20", "60个小方块，每20个分一堆。|一堆，|两堆，|三堆，60里面有3个20。",
               together(answeredIn(3, "60÷20=#"), piled(60, 20)));
  lesson.teach("看成几个十", "60是6个十，20是2个十。|6÷2=#，|所以60÷20=#。",
               lines({"60÷20，就是6个十÷2个十", "6÷2=3", "60÷20=#"}, 56));
  lesson.teach("算一算", "算90÷30，想9÷3=#。|再用乘法检查：30×3=#，|所以商是3。",
               lines({"90÷30，想9÷3=3", "30×3=90", "90÷30=#"}, 62));
  lesson.teach("记一记", "被除数和除数同时去掉一个0，|商不变。|商的后面不用再添0。",
               lines({"4~0~÷1~0~", "4÷1=4", "40÷10=#"}, 62));
});

/// After the first cue, a sum with its end zeros underlined as they are named; after the next, the
/// same sum over it with those zeros crossed out.
Figure zerosMarkedThenDropped(const std::string& marked, const std::string& dropped) {
  return afterCue(line(marked, 52)).overlay(afterCue(afterCue(line(dropped, 52))));
}

const Level level90(90, [](Lesson& lesson) {
  lesson.tell({Backdrop::Sky, "parrot",
               lineUp({{people(14).scaled(1.5), "240人排队"},
                       {picture("ferris-wheel", 230), "每次坐40人"}}) /
                   together(ask("240÷40=#").lastHeldBy(1),
                            beside(zerosMarkedThenDropped("24^0^÷4^0^", "24~0~÷4~0~"),
                                   afterCue(afterCue(line("想：@46，24÷4=6", 52))))),
               "240人等着坐摩天轮，每次能坐40人。豆豆想：要开几次？",
               "|被除数和除数的末尾都有0。|同时去掉一个0来想，@46。开[240÷40]次，人人都能坐上！"});
  lesson.teach(
      "里面有几个30", "120张纸，每30张订一本。|30，60，90，120，|正好订[120÷30]本。",
      beside(lineUp({{"notebook", "30张订1本"}}), numberLine(0, 120, 0, {120}, 30, {}, "本")) /
          line("120÷30=#"));
  lesson.teach("同时去掉一个0", "120是12个十，30是3个十。|12÷3=#，|所以120÷30=#。",
               lines({"12~0~÷3~0~", "12÷3=4", "120÷30=#"}, 62));
  lesson.teach("算一算", "算560÷70，先想56÷7。|@78，56÷7=8，|所以商是[560÷70]。",
               lines({"56~0~÷7~0~", "@78，56÷7=8", "560÷70=#"}, 62));
  lesson.teach("只去掉一个0",
               "算400÷50，除数只有一个0，两边就各去掉一个。|40÷5=#，|商就是[400÷50]。",
               lines({"40~0~÷5~0~", "40÷5=8", "400÷50=#"}, 62));
});

/// Tractors side by side, each loaded with a heap of sheaves.
Art loadedTractors(int count) {
  constexpr double pitch = 92;
  Art tractors;
  for (int index = 0; index < count; ++index) {
    tractors.add(heapOf("sheaf-of-rice", 3).scaled(0.5), {index * pitch - 16, -36})
        .add(picture("tractor", 84), {index * pitch, 0});
  }
  return tractors.centred();
}

/// 178÷30 worked, with 17<30 written under it, as the first two digits will not do.
Figure tooFewInTwoDigits() {
  constexpr double noteSize = 40;
  Figure column = stepwise(longDivision(178, 30));
  const Rect box = column.box();
  return column.overlay(line("17<30", noteSize), {box.x, box.bottom() + noteSize});
}

const Level level91(91, [](Lesson& lesson) {
  lesson.tell({Backdrop::Farm, "ox",
               beside(lineUp({{heapOf("sheaf-of-rice", 9).scaled(1.5), "178捆"},
                              {picture("tractor", 200), "每车30捆"}}) /
                          together(ask("178÷30=%"),
                                   afterCue(lineUp({{loadedTractors(5), "装满5车"},
                                                    {heapOf("sheaf-of-rice", 3), "剩28捆"}}))),
                      tooFewInTwoDigits(), Comes::inTurn),
               "有178捆稻子，每车装30捆。豆豆能装满几车，还剩几捆？",
               "|前两位不够除，178除以30商5，余28，比30小。装满5车，还剩28捆！"});
  lesson.teach("最多有几个40",
               "135里面最多有几个40？|40，80，120，再加就超过了。|有3个，还余[135-120]。",
               together(answeredIn(2, "135÷40=%"), numberLine(0, 160, 0, {120}, 40, 135)));
  // The quotient is tried by the divisor's multiples: the last that is not more than 135.
  lesson.teach(
      "前两位不够除",
      "前两位不够除，就看前三位，商写在个位上。|135除以40，40×3=120，"
      "40×4=160太大，商3，余15。|结果是3余15。",
      beside(longDivision(135, 40).working, once(lines({"13<40，不够除", "看前三位：^135^"}, 48)) /
                                                once(lines({"40×3=120<135", "40×4=160>135"}, 48))) /
          line("135÷40=%", 52));
  const Worked enough = longDivision(745, 30);
  lesson.teach("前两位够除", "前两位够除，商就从十位写起。" + enough.words,
               beside(enough.working, once(lines({"74>30，够除", "商写在^十位^上"}, 50))) |
                   line("745÷30=%", 52));
  lesson.teach(
      "记一记", "除数是整十数，|先看前两位，|不够再看前三位。|余数一定要比除数小。",
      once(longDivision(596, 70)) | lines({"先看^前两位^", "不够再看^前三位^", "余数^小于^除数"}));
});

const Level level92(92, [](Lesson& lesson) {
  lesson.tell({Backdrop::Shop, "flamingo",
               together(beside(groupsOf("rose", 84, 21, 7, "84朵", 14, 42, 2),
                               lineUp({{"bouquet", "每束21朵"}})),
                        together(ask("84÷21=#"), afterCue(line("21×4=$", 52)))),
               "花店有84朵花，每21朵扎一束。豆豆能扎几束呢？",
               "21乘几得84呢？|21×4=[21×4]，正好扎[84÷21]束！"});
  lesson.teach("试商", "每本书21元，65元能买几本？|把21看成20，|3个20是60，就用3来试一试。",
               lineUp({{"open-book", "每本21元"}, {"purse", "有65元"}}) |
                   lines({"21接近^20^", "20×3=60，试商^3^"}, 56));
  lesson.teach("列竖式", "65里面最多有几个21？", longDivision(65, 21));
  lesson.teach("商大了就调小", "把14看成10来试商。", trialDivision(72, 14, {7, 6}));
  lesson.teach(
      "记一记", "把除数看成整十数来试商。|乘得的积太大，商就调小；|余数不比除数小，商就调大。",
      line("把除数看成^整十数^", 56) /
          (together(once(trialDivision(62, 21, {3}).working), line("积太大，商^调小^", 56)) |
           together(once(trialDivision(88, 29, {2}).working), line("余数太大，商^调大^", 56))));
});

const Level level93(93, [](Lesson& lesson) {
  lesson.tell(
      {Backdrop::Pond, "turtle",
       beside(
           lineUp({{crowd({"girl", "boy-light", "child-medium", "girl-light", "boy", "child"}, 14)
                        .scaled(1.4),
                    "186人"},
                   {picture("sailboat", 200), "每船31人"}}) /
               together(ask("186÷31=#"), afterCue(things(picture("sailboat", 84), 6, 6))),
           together(line("31看成30", 48), stepwise(longDivision(186, 31))), Comes::inTurn),
       "186个小朋友去坐船，每条船坐31人。豆豆要租几条船？",
       "把除数看成整十数来试商。|31看成30，试商6，31×6=[31×6]，租[186÷31]条船！"});
  lesson.teach(
      "四舍五入来试商",
      "32接近30，就看成30；|39接近40，就看成40。|看成整十数，就能用口诀试商，|@44，试商4。",
      lines({"32看成^30^", "39看成^40^", "197÷39，先想197÷^40^", "@44，试商4"}, 60));
  lesson.teach("商是一位数", "把39看成40来试商。", trialDivision(197, 39, {4}));
  const Worked twoDigits = longDivision(672, 21);
  lesson.teach("商是两位数", "前两位够除，先在十位上写商。" + twoDigits.words,
               beside(twoDigits.working, once(lines({"67>21，够除", "商写在^十位^上"}, 50))) |
                   line("672÷21=#", 52));
  lesson.teach("记一记",
               "除数是两位数，|先看前两位，不够看三位；|除到哪位，商就写在哪位；|余数要比除数小。",
               once(longDivision(950, 43)) |
                   lines({"先看^前两位^", "商要^对准数位^", "余数^小于^除数"}, 60));
});

}  // namespace
}  // namespace kit::lessons
