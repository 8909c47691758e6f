// Adding and taking away within 20.
#include "lessons/Lesson.h"

namespace kit::lessons {
namespace {

/// The story's things, whose first `facts` steps tell the story, on a card over its question,
/// which comes in after them; then each line of the working is written at a step of its own, the
/// things' own later steps going with them, and the question is answered with the last line.
Figure workedBelow(Figure things, int facts, const std::string& question,
                   const std::vector<std::string>& working) {
  constexpr double gap = 12;
  const int lines = static_cast<int>(working.size());
  while (static_cast<int>(things.steps().size()) < facts + lines + 1) {
    things.next();
  }
  Figure asked;
  for (int step = 1; step < facts; ++step) {
    asked.next();
  }
  asked.append(ask(question).lastHeldBy(lines - 1));
  const Rect upper = things.box();
  const Rect lower = asked.box();
  const Figure picture = Figure(things).overlay(
      asked, {upper.centre().x - lower.centre().x, upper.bottom() + gap - lower.y});
  Figure written;
  for (int step = 0; step < facts; ++step) {
    written.next();
  }
  return together(picture, written.append(kit::lessons::lines(working, 54)));
}

Figure workedBelow(const Figure& things, const std::string& question,
                   const std::vector<std::string>& working) {
  return workedBelow(things, static_cast<int>(things.steps().size()), question, working);
}

/// A ten frame that holds `first` things, and `second` others beside it, over the sum; the second
/// number is split, then as many of the others as fill the frame go into it, then the rest are
/// added, each step written as it is taken, the last with the answer.
Figure tenMadeUp(const std::string& name, const std::string& otherName, int first, int second) {
  Figure things = inFrame(name, first, otherName, second);
  // The frame is drawn first, then the things in it, in rows of five.
  const auto place = [&](int index) {
    const auto& marks = things.marks();
    return Point{marks.at(1 + index % 5).at.x,
                 marks.at(1).at.y + (index / 5) * (marks.at(6).at.y - marks.at(1).at.y)};
  };
  // The question; the split; the frame filled up.
  things.next().next().next();
  const int lent = 10 - first;
  for (int index = 0; index < lent; ++index) {
    things.send(1 + first + index, place(first + index));
  }
  return workedBelow(things, 2, concat(first, '+', second, "=#"),
                     {concat(second, '=', lent, '+', second - lent), concat(first, '+', lent, "=$"),
                      concat("10+", second - lent, "=#")});
}

/// A full ten frame and the rest beside it, over the difference; the whole is split, then those
/// taken are crossed out of the ten, then what is left is added up, each step written as it is
/// taken, the last with the answer.
Figure tenBroken(const std::string& name, int whole, int taken) {
  Figure things = inFrame(name, 10, name, whole - 10);
  // The question; the split; the ten taken from.
  things.next().next().next();
  for (int index = 0; index < taken; ++index) {
    things.draw(crossing(things.marks().at(1 + index).at));
  }
  return workedBelow(things, 2, concat(whole, '-', taken, "=#"),
                     {concat(whole, "=10+", whole - 10), concat("10-", taken, "=$"),
                      concat(10 - taken, '+', whole - 10, "=#")});
}

/// Who takes a lot away, and how many.
struct Taking {
  int count;
  std::string who;
};

/// A ten in two rows of five and the ones beside it; then for each taking, a step in which its lot
/// is crossed out in a colour of its own, from the last thing back, so that the ones go first and
/// then some of the ten, and the taker's name is written under the lot in that colour.
Figure tenAndOnesTaken(const std::string& name, int whole, const std::vector<Taking>& takings) {
  constexpr double labelGap = 30;
  constexpr double labelSize = 30;
  const Color colours[] = {colors::red, colors::purple};
  Figure figure = beside(things(name, 10, 5), things(name, whole - 10, 2));
  std::vector<Rect> boxes;
  std::vector<Point> places;
  Rect all;
  for (const Mark& mark : figure.marks()) {
    if (mark.isThing) {
      places.push_back(mark.at);
      boxes.push_back(mark.box());
      all = all.united(mark.box());
    }
  }
  int left = static_cast<int>(places.size());
  for (std::size_t lot = 0; lot < takings.size(); ++lot) {
    const Color colour = colours[std::min<std::size_t>(lot, 1)];
    figure.next();
    Rect crossed;
    for (int taken = 0; taken < takings[lot].count; ++taken) {
      --left;
      figure.draw(crossing(places.at(left), colour));
      crossed = crossed.united(boxes.at(left));
    }
    if (!takings[lot].who.empty()) {
      figure.write(takings[lot].who, {crossed.centre().x, all.bottom() + labelGap}, labelSize,
                   colour);
    }
  }
  return figure;
}

/// The picture, whose first ten things are a ten, with a step for its question, and then one in
/// which a loop goes around the ten, as a number is split into a ten and ones.
Figure tenLoopedAfter(Figure picture) {
  constexpr double margin = 12;
  constexpr int ten = 10;
  Rect loop;
  int seen = 0;
  for (const Mark& mark : picture.marks()) {
    if (mark.isThing && seen++ < ten) {
      loop = loop.united(mark.box());
    }
  }
  picture.next().next();
  return picture.draw(Art().rect(loop.grown(margin), stroke(chalk::pale, 5), 30));
}

/// The picture, with a loop around its last `count` things in a step of its own, as the ones of a
/// number are pointed out.
Figure lastOnesLooped(Figure picture, int count) {
  constexpr double margin = 12;
  const std::vector<Rect> boxes = picture.things();
  Rect ones;
  for (auto box = boxes.end() - count; box != boxes.end(); ++box) {
    ones = ones.united(*box);
  }
  picture.next();
  return picture.draw(Art().rect(ones.grown(margin), stroke(chalk::pale, 5), 30));
}

/// The picture, with a loop around all its things in its last step, as they are put together.
Figure allInOneLoop(Figure picture) {
  constexpr double margin = 14;
  Rect all;
  for (const Mark& mark : picture.marks()) {
    all = mark.isThing ? all.united(mark.box()) : all;
  }
  return picture.draw(Art().rect(all.grown(margin), stroke(chalk::pale, 5), 36));
}

/// The things; then the last `count` of them go off to the right, `apart` beyond where all stood,
/// and stand there in two rows, as they are given away or get off, so that the child still sees how
/// many went; `drop` lower, where they step down from a bus onto the ground.
Figure leaving(Figure things, int count, double apart, double drop = 0) {
  constexpr double spacing = 1.15;
  Rect all;
  for (const Mark& mark : things.marks()) {
    all = mark.isThing ? all.united(mark.box()) : all;
  }
  things.next();
  const int perRow = (count + 1) / 2;
  const int first = things.latest() - count + 1;
  for (int index = 0; index < count; ++index) {
    const Rect box = things.marks().at(first + index).box();
    const Point corner{all.right() + apart + (index % perRow) * box.width * spacing,
                       all.y + drop + (index / perRow) * box.height * spacing};
    things.send(first + index, things.marks().at(first + index).at + (corner - box.origin()));
  }
  return things;
}

/// `leaving`, with the friend they are given to standing on the right, beyond where they go.
Figure givenTo(Figure things, int count, double apart, const std::string& receiver) {
  constexpr double spacing = 1.15;
  constexpr double gap = 40;
  Rect all;
  for (const Mark& mark : things.marks()) {
    all = mark.isThing ? all.united(mark.box()) : all;
  }
  const Rect one = things.marks().at(things.latest()).box();
  const double given = ((count + 1) / 2) * one.width * spacing;
  const double height = all.height * 1.1;
  const Art friendArt = picture(receiver, height).standing();
  Figure figure;
  figure.draw(friendArt.moved(
      {all.right() + apart + given + gap + friendArt.bounds().width / 2, all.bottom()}));
  return figure.overlay(leaving(std::move(things), count, apart));
}

const Level level30(30, [](Lesson& lesson) {
  lesson.tell({Backdrop::Pond, "frog",
               allInOneLoop(changing("duck", 3, {2}) / askFirst("*?*只", "3+2=#")),
               "池塘里有3只小鸭，又游来2只。青蛙问豆豆：现在有几只呢？",
               "把3只和2只合起来，用加法。|3+2=#，小鸭都到齐啦！"});
  lesson.teach("合起来，用加法", "豆豆有2个气球，|又拿来1个。|合起来是3个，2+1=#。",
               changing("balloon", 2, {1}) / line("2+1=#"));
  lesson.teach("去掉，用减法", "盘子里有5块饼干，|吃掉了2块。|还剩3块，5-2=#。",
               changing("cookie", 5, {-2}) / line("5-2=#"));
  lesson.teach("5的分与合", "5可以分成1和4，|也可以分成2和3。|所以2+3=#，|5-1=#。",
               // Each sum under the parting it comes from, in the order spoken.
               beside(together(once(bond(5, 1)), afterCue(afterCue(afterCue(line("5-1=#", 60))))),
                      together(afterCue(once(bond(5, 2))), afterCue(afterCue(line("2+3=#", 60))))));
  lesson.teach("0来了", "3条小鱼，|全都游走了，一条也没有，用0表示。|加0或者减0，还是原来的数。",
               together(goingAway("fish", 3, 3), afterCue(line("3-3=#", 54))) /
                   once(line("4+0=#", 54) | line("4-0=#", 54)));
});

const Level level31(31, [](Lesson& lesson) {
  lesson.tell({Backdrop::Meadow, "monkey",  // The three go across to the rabbit on the card.
               onCard(givenTo(changing("strawberry", 8, {}), 3, 120, "rabbit"),
                      askFirst("还剩*?*颗", "8-3=#")),
               "豆豆摘了8颗草莓。他送给小兔3颗。豆豆还剩几颗呢？",
               "从8颗里去掉3颗，用减法。|8-3=#，豆豆还有5颗草莓。"});
  lesson.teach("一共有几只", "花园里有4只蝴蝶，|又飞来3只。|求一共有几只，用加法，4+3=#。",
               changing("butterfly", 4, {3}) / line("4+3=#"));
  lesson.teach("加法：接着数{shu3}", "算6+3，从6开始，往后数{shu3}3个：|7，8，9。|所以6+3=#。",
               numberLine(0, 10, 6, {3}) / line("6+3=#"));
  lesson.teach("减法：倒着数{shu3}", "算9-4，从9开始，倒着数4个：|8，7，6，5。|所以9-4=#。",
               numberLine(0, 10, 9, {-4}) / line("9-4=#"));
  lesson.teach("想分与合", "10可以分成|7和3。|记住它，就会算7+3=#，|10-7=#，|10-3=#。",
               bond(10, 7) | lines({"7+3=#", "10-7=#", "10-3=#"}, 60));
});

const Level level32(32, [](Lesson& lesson) {
  lesson.tell(
      {Backdrop::Street, "panda",
       // Twelve as a ten in two rows of five and two beside it; then the panda's four, in a row
       // under them, so that all the balloons stand on the card over the working.
       workedBelow(tenLoopedAfter(under(beside(things("balloon", 10, 5), things("balloon", 2, 1)),
                                        afterCue(things("balloon", 4, 4)))),
                   2, "12+4=#", {"12=10+2", "2+4=$", "10+6=#"}),
       "要开生日会啦！豆豆买了12个气球，熊猫又买来4个，一共几个？",
       "看，|12是10和2。|先算2+4=#，|再加上10，一共[12+4]个气球，生日会真热闹！"});
  lesson.teach("十几加几", "13是1个十和3个一，|再加2个一。|先算3+2=#，再加10，得[13+2]。",
               once(blocks(13) / line("1个十和3个一", 44)) | blocks(2) |
                   once(lines({"3+2=$", "13+2=10+5=#"}, 60)));
  lesson.teach("十几减几", "算17-4，把17分成|10和7。|先算7-4=#，|再算10+3=#。",
               together(line("17-4=?", 60), bond(17, 10) | lines({"7-4=$", "10+3=#"}, 64)));
  lesson.teach("过了10的加法",
               "算8+5，先凑成10。|把5分成2和3，|2个放进格子，8+2=#。|再加剩下的3，10+3=#。",
               makeTen("peach", "pear", 8, 5));
  lesson.teach("不够减怎么办",
               "算12-5，2不够减5。|就从10里减去5，还剩5。|再加上外面的2，得[12-5]。",
               breakTen("candy", 12, 5));
});

const Level level46(46, [](Lesson& lesson) {
  lesson.tell({Backdrop::Farm, "hedgehog", tenMadeUp("red-apple", "green-apple", 8, 5),
               "豆豆摘了8个红苹果，小刺猬摘了5个青苹果。一共有几个呢？",
               "先凑成10。|把5分成2和3，|8和2凑成10，|再加3，一共[8+5]个苹果，大家一起吃！"});
  lesson.teach("一共有几个", "格子里有9个红苹果，|外面有4个青苹果。|合起来超过了10，怎样算才快呢？",
               inFrame("red-apple", 9, "green-apple", 4) / line("9+4=?"));
  lesson.teach("凑十法",
               "9个再添1个，格子就满了。|把4分成1和3，|1个放进格子，9+1=#。|再加剩下的3，10+3=#。",
               makeTen("red-apple", "green-apple", 9, 4));
  lesson.teach("算一算",
               "算7+5，想：7和3凑成10。|把5分成3和2，|先把3给7，7+3=#。|再算10+2=#，所以7+5=#。",
               makeTen("tangerine", "lemon", 7, 5));
  lesson.teach("记一记", "9和1，|8和2，|7和3，|6和4，都能凑成10。|看大数，分小数，凑成十，加剩数。",
               (once(bond(10, 9)) | once(bond(10, 8)) | once(bond(10, 7)) | once(bond(10, 6))) /
                   line("看大数，分小数，凑成十，加剩数", 50));
});

const Level level47(47, [](Lesson& lesson) {
  lesson.tell({Backdrop::Farm, "rabbit", tenBroken("carrot", 13, 8),
               "豆豆拔了13根胡萝卜，小兔拿走8根。还剩几根呢？",
               "用破十法。|把13分成10和3，|10-8=#，|2+3=#，还剩[13-8]根，正好做胡萝卜汤！"});
  lesson.teach("还剩几个", "有15个气球，|卖出了9个。|个位的5不够减9，该怎么办呢？",
               lastOnesLooped(tenAndOnesTaken("balloon", 15, {}) / line("15-9=?"), 5));
  lesson.teach("破十法", "把15分成10和5。|先从10里减去9，还剩1。|再把1和5合起来，得[15-9]。",
               breakTen("balloon", 15, 9));
  lesson.teach("算一算", "算12-7，把12分成10和2。|先算10-7=#，|再算3+2=#，所以12-7=#。",
               breakTen("strawberry", 12, 7));
  lesson.teach("想加算减", "还可以想加法：14是|8和6合起来的。|因为8+6=#，|所以14-8=#。",
               bond(14, 8) | lines({"8+6=$", "14-8=#"}, 64));
});

const Level level48(48, [](Lesson& lesson) {
  // The corn that 豆豆 feeds them is drawn, not put, as it is no chick to count.
  lesson.tell({Backdrop::Farm, "cow",
               beside(Figure().draw(picture("ear-of-corn", 130)),
                      workedBelow(tenLoopedAfter(changing("baby-chick", 4, {6, 3})), 3, "4+6+3=#",
                                  {"4+6=$", "10+3=#"})),
               "豆豆喂小鸡，先来4只，又来6只，再来3只。一共有几只？",
               "从左往右算。|4+6=#，|10再加3，一共[4+6+3]只小鸡，快来吃玉米吧！"});
  lesson.teach("加了又加", "先有5只蜜蜂，|飞来2只，|又飞来4只。|把三个数加起来，就是连加。",
               changing("honeybee", 5, {2, 4}) / line("5+2+4=?"));
  lesson.teach("从左往右算", "连加要从左往右，一步一步算。", inTwoSteps("5+2+4"));
  lesson.teach("算一算", "算6+7+5，要记住第一步的得数。", inTwoSteps("6+7+5"));
  // Still from left to right, as a first grader works: the first two make ten.
  lesson.teach("凑成十，更好算",
               "算6+4+7，|从左往右，6和4正好凑成10。|先算6+4=#，再加7，得[6+4+7]。",
               together(cards({6, 4, 7}).ringTogether({1, 2}), afterCue(line("6+4=$", 56))) /
                   line("6+4+7=10+7=#"));
});

const Level level49(49, [](Lesson& lesson) {
  lesson.tell({Backdrop::Forest, "monkey",
               workedBelow(tenAndOnesTaken("banana", 14, {{4, "小猴"}, {3, "豆豆"}}), "14-4-3=#",
                           {"14-4=$", "10-3=#"}),
               "有14根香蕉。小猴吃了4根，豆豆吃了3根。还剩几根？",
               "从左往右算。|14-4=#，|10再减3，还剩[14-4-3]根，留着明天吃。"});
  lesson.teach("减了又减", "先有12只小鸟，|飞走2只，|又飞走4只。|连着减两次，就是连减。",
               tenAndOnesTaken("bird", 12, {{2, ""}, {4, ""}}) / line("12-2-4=?"));
  lesson.teach("从左往右算", "连减要从左往右，一步一步算。", inTwoSteps("12-2-4"));
  lesson.teach("算一算", "算17-9-5，用第一步的得数接着减。", inTwoSteps("17-9-5"));
  lesson.teach("记一记",
               "从15开始，|先往回跳3格，到12；|再从12往回跳4格，到8。|第二步要从剩下的数里减。",
               together(numberLine(6, 16, 15, {-3, -4}), afterCue(lines({"15-3=$", "12-4=$"}))) /
                   line("15-3-4=#"));
});

/// How `onTheBus` draws its bus around the seats.
namespace bus {
constexpr double cab = 150;
constexpr double margin = 26;
constexpr double wheel = 34;
constexpr double glassMargin = 12;
/// From the bottom of the lowest seat down to the road the wheels stand on.
constexpr double seatsToRoad = glassMargin + margin * 2 + wheel;
}  // namespace bus

/// The passengers drawn inside a bus, in its windows, its wheel in the cab in front on the left.
/// The bus is drawn around where they sit first, so that those who get off leave empty seats.
Figure onTheBus(const Figure& passengers) {
  using namespace bus;
  constexpr Color paint = 0xFFC83D;
  constexpr Color glass = 0xD6EEFF;
  Rect seats;
  for (const Mark& mark : passengers.marks()) {
    seats = mark.isThing ? seats.united(mark.box()) : seats;
  }
  const Rect windows = seats.grown(glassMargin);
  const Rect body{windows.x - cab, windows.y - margin, windows.width + cab + margin,
                  windows.height + margin * 3};
  // The road runs on past the bus's back, where those who get off stand on it.
  constexpr Color tarmac = 0x8E949E;
  constexpr double roadDepth = 16;
  constexpr double roadBeyond = 0.45;
  Art bus;
  bus.rect({body.x - margin, body.bottom() + wheel - roadDepth / 4,
            body.width * (1 + roadBeyond) + margin, roadDepth},
           tarmac, roadDepth / 2);
  bus.rect(body, Style(paint).outlined(paint.darker(0.25), 5), 30);
  bus.rect(windows, glass, 14);
  const Rect front{body.x + margin, windows.y, cab - margin * 2, windows.height};
  bus.rect(front, glass, 14);
  bus.circle(front.centre(), front.width * 0.3, stroke(0x4A4E5A, 8));
  for (const double along : {0.2, 0.8}) {
    bus.circle({body.x + body.width * along, body.bottom()}, wheel, 0x4A4E5A);
  }
  Figure figure;
  figure.draw(bus);
  return figure.overlay(passengers);
}

const Level level50(50, [](Lesson& lesson) {
  lesson.tell({Backdrop::Street, "rabbit",
               // Five get off behind and stand on the road, the lower row's feet where the
               // wheels stand.
               workedBelow(onTheBus(leaving(changing("cat-face", 9, {4}), 5, 90, bus::seatsToRoad)),
                           "9+4-5=#", {"9+4=$", "13-5=#"}),
               "车上有9只小猫。到站了，上来4只。又下去5只。豆豆想：车上现在有几只呢？",
               "从左往右算。|9+4=#，|13再减5，车上还有[9+4-5]只小猫，豆豆算对啦！"});
  lesson.teach("有加又有减", "这里有7只天鹅，|飞来5只，|又飞走3只。|来了就加，走了就减。",
               changing("swan", 7, {5, -3}) / line("7+5-3=?"));
  lesson.teach("先加后减", "加减混合，要从左往右，一步一步算。", inTwoSteps("7+5-3"));
  lesson.teach("先减后加", "减号在前面，也是从左往右算。", inTwoSteps("15-8+6"));
  lesson.teach(
      "记一记",
      "加减混合，从左往右算。从8开始，|加6，往前跳到14；|减4，往回跳到10。|看清符号，就不会错。",
      together(numberLine(6, 16, 8, {6, -4}), afterCue(lines({"8+6=$", "14-4=$"}))) /
          line("8+6-4=#"));
});

/// Twelve cakes in three lots: on the left the three 豆豆 eats, crossed in red, on the right the
/// four the bear eats, crossed in purple, each lot named beneath, and between them the ones left.
Figure cakesEaten() {
  constexpr double cell = 84;
  constexpr double gap = 44;
  constexpr double size = 78;
  struct Lot {
    int count;
    const char* eater;
    Color color;
  };
  const Lot lots[] = {{3, "豆豆吃3个", colors::red}, {5, "", {}}, {4, "小熊吃4个", colors::purple}};
  Figure figure;
  std::vector<std::vector<Point>> places;
  double left = 0;
  for (const Lot& lot : lots) {
    places.emplace_back();
    for (int index = 0; index < lot.count; ++index) {
      places.back().emplace_back(left + index / 2 * cell, index % 2 * cell);
      figure.put(picture("cupcake", size), places.back().back());
    }
    left += (lot.count + 1) / 2 * cell + gap;
  }
  for (const int eaten : {0, 2}) {
    figure.next();
    const Lot& lot = lots[eaten];
    for (const Point at : places[eaten]) {
      figure.draw(crossing(at, lot.color));
    }
    const double middle = (places[eaten].front().x + places[eaten].back().x) / 2;
    figure.write(lot.eater, {middle, cell * 1.75}, 40, lot.color);
  }
  return figure;
}

const Level level58(58, [](Lesson& lesson) {
  lesson.tell(
      {Backdrop::Room, "bear",
       // The question gives way to the sum with its brackets, which is then worked out in place.
       onCard(cakesEaten(), replaced(askFirst("还剩*?*个", "12-(3+4)=*?*"),
                                     line(concat("12-(3+4)=12-", 3 + 4, "=#")))),
       "有12个蛋糕，豆豆吃了3个，小熊吃了4个。还剩几个蛋糕呢？",
       "|先算一共吃了几个，用上小括号。|3+4=#，12-7=#，还剩[12-(3+4)]个蛋糕！"});
  lesson.teach("认识小括号",
               "有10颗星星，|先剪掉2颗，|又剪掉3颗。|想先算一共剪掉几颗，就给2+3加上小括号。",
               changing("star", 10, {-2, -3}) / line("10-(2+3)"));
  lesson.teach("括号里的先算", "小括号说：先算我里面的！", inTwoSteps("10-(2+3)"));
  lesson.teach("算一算", "括号里是减法，也要先算。", inTwoSteps("16-(9-4)"));
  lesson.teach("比一比",
               "没有括号，从左往右算，得[15-6+3]。|有了括号，先算6+3=9，再算15-9=[15-(6+3)]。|"
               "顺序不同，得数也可能不同。",
               lines({"15-6+3=9+3=#", "15-(6+3)=15-9=#", "顺序不同，得数也可能不同"}, 60));
});

}  // namespace
}  // namespace kit::lessons
