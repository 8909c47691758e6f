// Times of day, days, months, seasons and the clock.
#include "courses/TimesOfDay.h"
#include "lessons/Lesson.h"
#include "lessons/figures/Everyday.h"

namespace kit::lessons {
namespace {

using courses::TimeOfDay;
using courses::withProp;

constexpr Date today{2012, 8, 15};

/// Whether a picture of a time of day stands under its sky or in a room with a window on it.
enum class Where { Outdoors, Indoors };

Art at(TimeOfDay time, const Art& doing, Where where = Where::Outdoors) {
  return courses::painted({time, doing, where == Where::Indoors}).fitted({300, 300});
}

Art mascotWith(TimeOfDay time, const std::string& prop, Where where = Where::Outdoors) {
  return at(time, withProp(mascot(Mood::Resting, 220), prop, 130, {160, -62}), where);
}

Art animalAt(TimeOfDay time, const std::string& name) {
  return at(time, picture(name, 210).standing().moved({50, 0}));
}

/// Two houses with their windows lit, standing on the origin.
Art litHouses() {
  constexpr Color wall = 0xF3D9A4;
  constexpr Color door = 0xB5773E;
  constexpr double width = 110;
  constexpr double height = 110;
  constexpr double pane = 30;
  Art art;
  for (const double x : {-75.0, 75.0}) {
    art.polygon({{x - width / 2 - 12, -height}, {x, -height - 60}, {x + width / 2 + 12, -height}},
                colors::red)
        .rect({x - width / 2, -height, width, height}, wall)
        .rect({x - pane - 6, -height + 18, pane, pane}, colors::sun, 4)
        .rect({x + 6, -height + 18, pane, pane}, colors::sun, 4)
        .rect({x - 14, -50, 28, 50}, door, 4);
  }
  return art.moved({40, 0});
}

Art asleep() {
  return courses::painted({TimeOfDay::Night, courses::mascotAsleep(), true}).fitted({300, 300});
}

/// One on the ground and others flying above it, standing on the origin, at that time of day.
Art animalsAt(TimeOfDay time, const std::string& walker, const std::vector<std::string>& flyers) {
  // Large enough to be seen on the card, and high in its sky, off the ground.
  constexpr double flyerSize = 115;
  Art art = picture(walker, 170).standing().moved({50, 0});
  for (int index = 0; const std::string& flyer : flyers) {
    art.add(picture(flyer, flyerSize), Point{-95, -260 + index * 115.0});
    ++index;
  }
  return at(time, art);
}

/// A friend in bed at night, only the head above the quilt.
Art friendAsleep(const std::string& face) {
  constexpr Color wood = 0xC98A4B;
  const Art bed = Art()
                      .rect({-140, -150, 22, 150}, wood, 10)
                      .rect({126, -100, 22, 100}, wood, 10)
                      .rect({-126, -54, 260, 36}, colors::white, 8)
                      .ellipse({-70, -70}, {46, 22}, colors::white)
                      .add(picture(face, 124), Point{-72, -106})
                      .rect({-20, -124, 154, 86}, colors::blue, 30)
                      .text("Z z z", {-40, -206}, 40, colors::white, Face::Bold);
  return courses::painted({TimeOfDay::Night, bed, true}).fitted({300, 300});
}

/// The cards of a time of day; then a ring round the moon in the sky of each.
Figure moonsRinged(Figure cards) {
  constexpr double card = 300;
  // Where the moon stands in a night card, from the card's middle.
  constexpr Point moon{98, -92};
  const std::vector<Mark> marks = cards.marks();
  cards.next();
  for (const Mark& mark : marks) {
    if (mark.isThing) {
      const Rect box = mark.box();
      cards.draw(Art().circle(Point{box.centre().x, box.y + card / 2} + moon, 44,
                              stroke(colors::orange, 5)));
    }
  }
  return cards;
}

/// Three days in a row with a picture for each: a step for each.
Figure threeDays(const char* yesterday, const char* now, const char* tomorrow) {
  return row({{yesterday, "昨天"}, {now, "今天"}, {tomorrow, "明天"}});
}

/// The days in the cells of a table, as a weather chart or a rota writes them: one step.
Figure inTable(const Figure& days) {
  constexpr double margin = 16;
  const std::vector<Rect>& cells = days.things();
  Rect all;
  for (const Rect& cell : cells) {
    all = all.united(cell);
  }
  const Rect frame = all.grown(margin);
  Art table = Art().rect(frame, stroke(chalk::pale, 4), 12);
  for (std::size_t index = 1; index < cells.size(); ++index) {
    const double x = (cells[index - 1].right() + cells[index].x) / 2;
    table.line({x, frame.y}, {x, frame.bottom()}, stroke(chalk::pale, 4));
  }
  return Figure().draw(table).overlay(once(days));
}

/// The figure of three days with, in its last step, a hop over them from today to the day
/// numbered `day` from 1, as the day before or after is found from today.
Figure hopFromToday(Figure days, int day) {
  constexpr double above = 40;
  constexpr double bend = 34;
  constexpr double apart = 18;
  const Rect today = days.things().at(1);
  const Rect other = days.things().at(day - 1);
  const double y = std::min(today.y, other.y) - above;
  const double toward = other.centre().x < today.centre().x ? -1 : 1;
  const Point from{today.centre().x + toward * apart, y};
  const Point to{other.centre().x - toward * apart, y};
  return days.draw(arrow(from, to, toward * bend));
}

/// The season's months; its weather; an animal that is often seen in it.
Figure season(int firstMonth, const Item& weather, const Item& plant, const Item& animal) {
  const auto monthAfter = [&](int later) { return (firstMonth + later - 1) % 12 + 1; };
  return line(concat(firstMonth, "月、", monthAfter(1), "月、", monthAfter(2), "月"), 60) /
         (lineUp({weather, plant}) | lineUp({animal}));
}

/// The three days, with the night between today and tomorrow drawn over them in the last step.
Figure nightBetween(Figure days) {
  const Rect today = days.marks().at(1).box();
  const Rect tomorrow = days.marks().at(2).box();
  constexpr double moon = 64;
  const Point between{(today.right() + tomorrow.x) / 2, std::min(today.y, tomorrow.y) - moon * 0.7};
  return days.draw(picture("crescent-moon", moon).moved(between));
}

/// Winter, an arrow, and spring again.
/// A padded winter coat, its quilting stitched across, standing on the origin.
Art paddedCoat() {
  constexpr Color cloth = 0xE8505B;
  constexpr Size body{112, 150};
  constexpr double sleeve = 34;
  const Color seam = cloth.darker(0.25);
  Art art;
  for (const double side : {-1.0, 1.0}) {
    art.add(Art()
                .rect(Rect::around({}, {sleeve, body.height * 0.86}),
                      Style(cloth).outlined(seam, 3), sleeve / 2)
                .turned(side * 14)
                .moved({side * (body.width / 2 + sleeve * 0.3), -body.height * 0.5}));
  }
  const Rect trunk{-body.width / 2, -body.height, body.width, body.height};
  art.rect(trunk, Style(cloth).outlined(seam, 3), 26);
  for (const double down : {0.3, 0.55, 0.8}) {
    art.line({trunk.x + 6, trunk.y + trunk.height * down},
             {trunk.right() - 6, trunk.y + trunk.height * down}, stroke(seam, 3));
  }
  art.line({0, trunk.y + 8}, {0, trunk.bottom() - 6}, stroke(0xF4F4F4, 4));
  return art.rect(Rect::around({0, trunk.y}, {body.width * 0.6, 30}),
                  Style(cloth).outlined(seam, 3), 14);
}

/// The clothes in a row; the coat goes over to 豆豆, on the left, as he puts it on.
Figure coatPutOn() {
  Figure figure = lineUp({"t-shirt", "shorts", paddedCoat()});
  figure.next();
  constexpr int coat = 2;
  const Rect worn = figure.marks().at(coat).box();
  return figure.send(coat, {figure.box().x - worn.width / 2, worn.centre().y});
}

/// With one more step, in which 豆豆 in the picture of the thing `card` (counted from 1) says the
/// greeting, in a bubble over his head, so that it is seen who speaks.
Figure greetingIn(Figure figure, int card, const std::string& greeting) {
  constexpr double size = 40;
  constexpr Size room{60, 36};
  const Rect box = figure.things().at(card - 1);
  const Art words = lettering(greeting, size, colors::ink);
  const Size bubbleSize{words.bounds().width + room.width, words.bounds().height + room.height};
  const Rect bubbleBox =
      Rect::around({box.centre().x, box.y + bubbleSize.height * 0.1}, bubbleSize);
  const Point head{box.centre().x - box.width * 0.12, box.y + box.height * 0.42};
  return figure.next().draw(bubble(bubbleBox, head).add(words, bubbleBox.centre()));
}

Figure afterWinter() {
  constexpr double size = 60;
  constexpr double gap = 50;
  constexpr double length = 110;
  return Figure()
      .write("冬", {}, size)
      .draw(arrow({gap, 0}, {gap + length, 0}))
      .write("春", {gap * 2 + length, 0}, size);
}

const Level level9(9, [](Lesson& lesson) {
  lesson.tell({Backdrop::Night, "owl",
               lineUp({at(TimeOfDay::Night, picture("soccer-ball", 220).standing())}) |
                   lineUp({friendAsleep("rabbit-face"), friendAsleep("cat-face")}),
               "月亮出来了，豆豆还想找朋友踢球。豆豆问猫头鹰：大家都去哪儿了？",
               "猫头鹰说：黑夜到了，|大家都在睡觉。豆豆说：晚安，白天再一起玩！"});
  lesson.teach("白天", "太阳出来，天亮了，这是白天。|白天，我们上学、做游戏。",
               row({{at(TimeOfDay::Day, mascot(Mood::Resting, 220)), "白天"}}) |
                   lineUp({{mascotWith(TimeOfDay::Day, "backpack"), "上学"},
                           {mascotWith(TimeOfDay::Day, "soccer-ball"), "做游戏"}}));
  lesson.teach("黑夜", "天黑了，月亮和星星出来了，这是黑夜。|夜里，我们上床睡觉。",
               row({{mascotWith(TimeOfDay::Night, "telescope"), "黑夜"}, {asleep(), "睡觉"}}));
  lesson.teach("地球的两面",
               "太阳照着地球。|朝着太阳的一面亮，是白天；|背{bei4}着太阳的一面暗，是黑夜。",
               Figure()
                   .put(picture("sun-with-face", 200), {-340, 0})
                   .put(picture("globe-showing-asia-australia", 280), {})
                   .draw(arrow({-235, 0}, {-145, 0}))
                   .next()
                   .write("白天", {-110, 170}, 48)
                   .draw(Art().path("M0 -123A123 123 0 0 1 0 123Z", Color{0x10163A, 0.7}))
                   .next()
                   .write("黑夜", {110, 170}, 48));
  lesson.teach("动物的白天和黑夜", "公鸡、蜜蜂和蝴蝶，白天出来。|猫头鹰、|蝙蝠和刺猬，夜里才出来。",
               row({{animalsAt(TimeOfDay::Day, "rooster", {"butterfly", "honeybee"}), "白天"},
                    {animalAt(TimeOfDay::Night, "owl"), "黑夜"},
                    {animalsAt(TimeOfDay::Night, "hedgehog", {"bat"}), "黑夜"}}));
});

const Level level10(10, [](Lesson& lesson) {
  lesson.tell({Backdrop::Meadow, "rooster",
               greetingIn(lineUp({mascotWith(TimeOfDay::Morning, "alarm-clock"),
                                  mascotWith(TimeOfDay::Evening, "open-book", Where::Indoors)})
                              .ring(1),
                          1, "早上好！"),
               "公鸡叫了，太阳刚刚升起。豆豆该说早上好，还是晚上好呢？",
               "太阳升起，一天刚开始，|这是早晨。|豆豆大声说：早上好！"});
  lesson.teach("早晨", "太阳升起来，公鸡喔喔叫，这是早晨。|新的一天开始了，我们起床啦。",
               row({{animalAt(TimeOfDay::Morning, "rooster"), "早晨"},
                    {mascotWith(TimeOfDay::Morning, "alarm-clock"), "起床"}}));
  lesson.teach("晚上", "太阳落山，|月亮出来，这是晚上。|家家都亮起了灯。",
               row({{picture("sunrise-over-mountains", 270), "落山"},
                    {animalAt(TimeOfDay::Evening, "house"), "晚上"},
                    {at(TimeOfDay::Evening, litHouses()), "亮灯"}}));
  lesson.teach("早晨做什么", "早晨，豆豆刷牙，|吃早饭，|再背{bei1}上书包去上学。",
               row({{mascotWith(TimeOfDay::Morning, "toothbrush"), "刷牙"},
                    {mascotWith(TimeOfDay::Morning, "bread"), "吃早饭"},
                    {mascotWith(TimeOfDay::Morning, "backpack"), "上学"}}));
  lesson.teach(
      "晚上做什么", "晚上，豆豆洗澡，|听故事，|然后睡觉。|天上挂着月亮，就是晚上。",
      moonsRinged(row({{mascotWith(TimeOfDay::Evening, "bathtub", Where::Indoors), "洗澡"},
                       {mascotWith(TimeOfDay::Evening, "open-book", Where::Indoors), "听故事"},
                       {asleep(), "睡觉"}})));
});

const Level level25(25, [](Lesson& lesson) {
  lesson.tell(
      {Backdrop::Room, "rabbit",
       nightBetween(once(threeDays("artist-palette", "open-book", "birthday-cake")).ring(3)),
       "小兔说：明天是我的生日。豆豆想：是现在就去，还是再等等？",
       "今天过完，睡一觉，|才是明天。豆豆明天去给小兔过生日！"});
  lesson.teach(
      "今天、昨天、明天", "正在过的这一天是今天。|刚过去的一天是昨天，|还没到的下一天是明天。",
      placed(
          {{calendarLeaf(today, 190).add(lettering("今天", 50), Point{0, 170}), {}},
           {calendarLeaf(today + -1, 190, colors::blue).add(lettering("昨天", 50), Point{0, 170}),
            {-270, 0}},
           {calendarLeaf(today + 1, 190, colors::blue).add(lettering("明天", 50), Point{0, 170}),
            {270, 0}}}));
  lesson.teach("豆豆的三天", "昨天，豆豆画了画。|今天，他在踢球。|明天，他要去放风筝。",
               threeDays("artist-palette", "soccer-ball", "kite"));
  lesson.teach(
      "昨天是什么天气", "看天气表，先找到今天。|今天的前一格是昨天，昨天下了雨。",
      hopFromToday(inTable(threeDays("cloud-with-rain", "sun", "cloud").ring(2)).ring(1), 1));
  lesson.teach(
      "记一记", "先找到今天，|往前一天是昨天，小猫值日；|往后一天是明天，小猪值日。",
      hopFromToday(
          hopFromToday(inTable(threeDays("cat-face", "dog-face", "pig-face").ring(2)).ring(1), 1)
              .ring(3),
          3));
});

const Level level26(26, [](Lesson& lesson) {
  lesson.tell({Backdrop::Classroom, "koala",
               beside(month(2012, 8, {9, 10}, 1), ask("9+1=#"), Comes::inTurn),
               "考拉说：8月9日的后一天去郊游。豆豆该在日历上圈哪天呢？",
               "后一天，|日期就多1。|是8月10日，豆豆圈好啦！"});
  lesson.teach("年、月、日", "日历告诉我们今天是哪一天。|先读年，再读月，最后读日：2012年8月15日。",
               Figure().put(calendarLeaf(today, 240), {}) | lines({"*2012*年*8*月*15*日"}, 60));
  lesson.teach("前一天和后一天", "在月历上|找到8月15日。|前一天少1，是14日；|后一天多1，是16日。",
               month(2012, 8, {15, 14, 16}, 1));
  lesson.teach("一年有12个月",
               "从1月到12月，一年有12个月。|1、3、5、7、8、10、12月是大月，都有31天。",
               year(2011).ring({1, 3, 5, 7, 8, 10, 12}));
  lesson.teach(
      "这个月有几天",
      "看最后一天|是几日，这个月就有几天。|2月最短，平常有28天，2012年的2月有29天。",
      together(month(2012, 2, {29}), afterCue(afterCue(line("2月：平常28天，2012年29天", 44)))));
});

const Level level41(41, [](Lesson& lesson) {
  lesson.tell({Backdrop::Snow, "penguin", coatPutOn(),
               "外面下起了大雪。豆豆想：这是什么季节，该穿哪件衣服呢？",
               "下雪的季节是冬天，|要穿厚厚的大衣。豆豆拿好大衣，穿上就能去堆雪人啦！"});
  lesson.teach("春天", "3月、4月、5月是春天。|小草发芽，花儿{er0}开了，|蝴蝶飞来了。",
               season(3, {"seedling", "发芽"}, {"cherry-blossom", "开花"}, {"butterfly", "蝴蝶"}));
  lesson.teach("夏天", "6月、7月、8月是夏天。|太阳火辣辣，荷花开了，|青蛙呱呱叫。",
               season(6, {"sun", "炎热"}, {"lotus", "荷花"}, {"frog", "青蛙"}));
  lesson.teach("秋天", "9月、10月、11月是秋天。|树叶落了，稻子熟了，|松鼠忙着存果子。",
               season(9, {"fallen-leaf", "落叶"}, {"sheaf-of-rice", "丰收"}, {"chipmunk", "松鼠"}));
  lesson.teach(
      "冬天",
      "12月、1月、2月是冬天。|天冷了，下雪了，可以堆雪人，|出门要围上围巾。|冬天过去，又是春天。",
      beside(season(12, {"snowflake", "下雪"}, {"snowman", "雪人"}, {"scarf", "围巾"}),
             afterCue(afterCue(afterCue(afterWinter())))));
});

/// The week with the school days bracketed as such; then the weekend.
Figure schoolAndWeekend() {
  constexpr double below = 18;
  constexpr double tick = 14;
  Figure figure = week();
  const std::vector<Rect> days = figure.things();
  const auto bracket = [&](std::size_t from, std::size_t to, const std::string& word) {
    const double y = days[from].bottom() + below;
    const double left = days[from].x;
    const double right = days[to].right();
    figure.draw(Art().polyline({{left, y - tick}, {left, y}, {right, y}, {right, y - tick}},
                               stroke(chalk::pale, 5)));
    figure.write(word, {(left + right) / 2, y + 40}, 48);
  };
  bracket(0, 4, "上学");
  figure.next();
  bracket(5, 6, "周末");
  return figure;
}

/// The week, with Saturday, then Sunday ringed, and the name it does not have crossed out; then
/// Monday is ringed, and an arrow goes round to it from Sunday.
Figure roundTheWeek() {
  constexpr double below = 16;
  constexpr double sag = 110;
  Figure figure = week().ring(6).ring(7).ring(1);
  const std::vector<Rect> days = figure.things();
  figure.draw(arrow({days.back().centre().x, days.back().bottom() + below},
                    {days.front().centre().x, days.front().bottom() + below}, sag));
  return together(figure, afterCue(afterCue(line("~星期七~", 50))));
}

/// The rocket over the plan of its journey, a day a card; the moon's day is ringed; then the rocket
/// comes down onto that card, as the words end.
Figure toTheMoon() {
  constexpr int moonDay = 2;
  Figure figure =
      together(lineUp({"rocket"}),
               week({"globe-showing-asia-australia", "crescent-moon", "glowing-star", "comet"})
                   .ring(moonDay));
  const auto& marks = figure.marks();
  const auto rocket = std::ranges::find_if(marks, [](const Mark& mark) { return mark.isThing; });
  const Rect flying = rocket->box();
  // Its things are the rocket, then the days.
  const Rect moon = figure.things().at(moonDay);
  const Point landing{moon.centre().x - flying.centre().x, moon.y - flying.bottom()};
  const int mark = static_cast<int>(rocket - marks.begin());
  figure.next();
  return figure.send(mark, rocket->at + landing, Figure::Moves::last);
}

const Level level42(42, [](Lesson& lesson) {
  lesson.tell({Backdrop::Space, "alien", toTheMoon(),
               "豆豆坐飞船去旅行。看看计划表，星期几能到月亮呢？",
               "先找到月亮，|再看它上面的字。|是星期二，月亮到啦！"});
  lesson.teach("一个星期有7天", "跟我读：|星期一，星期二，星期三，星期四，星期五，星期六，星期日。",
               afterCue(week()));
  lesson.teach("上学和休息", "星期一到星期五，我们去上学。|星期六和星期日是周末，可以休息。",
               schoolAndWeekend());
  lesson.teach(
      "看课程表", "星期几上美术课？先找到画画的调{tiao2}色盘，|再看它上面写的字，是星期四。",
      week({"abacus", "open-book", "soccer-ball", "artist-palette", "musical-notes"}).ring(4));
  lesson.teach("记一记", "星期六|的后面|是星期日，不叫星期七。|过完星期日，又是星期一。",
               roundTheWeek());
});

/// The clock, with the number that the minute hand points at and the hours that the other points
/// at or between ringed in its last step.
Figure readOff(Figure clock, double diameter, int minuteAt, const std::vector<int>& hoursAt) {
  // Where the dial writes its numbers, and how large a ring goes round one.
  const double numerals = diameter * 0.345;
  const double ring = diameter * 0.075;
  const auto onDial = [&](int number) {
    const double turn = number * std::numbers::pi / 6;
    return Point{std::sin(turn) * numerals, -std::cos(turn) * numerals};
  };
  clock.draw(Art().circle(onDial(minuteAt), ring, stroke(colors::blue, 5)));
  for (const int hour : hoursAt) {
    clock.draw(Art().circle(onDial(hour), ring, stroke(colors::orange, 5)));
  }
  return clock;
}

/// The figure, and beside it, coming in with its last step, the thing to wear, which goes over to
/// the wearer on the left as the step's words end: it comes in as the voice names it.
Figure toTheWearer(const Figure& figure, const Figure& worn) {
  constexpr double apart = 40;
  Figure whole = beside(figure, worn.lastHeldBy(static_cast<int>(figure.steps().size()) - 1));
  const auto& marks = whole.marks();
  const auto thing = std::ranges::find_if(marks.rbegin(), marks.rend(),
                                          [](const Mark& mark) { return mark.isThing; });
  const Rect box = thing->box();
  const int mark = static_cast<int>(std::distance(thing, marks.rend())) - 1;
  // Clear of the rest, on the side where he stands.
  const double left = whole.box().x - apart - box.width;
  return whole.send(mark, thing->at + Point{left - box.x, 0}, Figure::Moves::last);
}

const Level level43(43, [](Lesson& lesson) {
  constexpr double diameter = 300;
  // As `clockAt` draws them.
  constexpr double clockSize = 280;
  Figure dial = Figure().put(clockFace({8, 0}, diameter), {});
  for (int hour = 1; hour <= 12; ++hour) {
    dial.saying(concat(hour, ' '));
  }
  lesson.tell({Backdrop::Room, "cat",
               // The hands are read first, and the answer comes with the words that give it.
               toTheWearer((dial / ask("*8*点"))
                               .lastHeldBy(1)
                               .overlay(readOff(Figure().next().next(), diameter, 12, {8})),
                           lineUp({"backpack"})),
               "豆豆8点要去上学。他看着钟表发愁：现在几点了，该出发了吗？",
               "看钟面：|分针指着12，时针指着8。|8点到了，该出发啦，豆豆拿上书包！"});
  lesson.teach("时针和分针",
               "钟面上有12个数，还有两根针。|又短又粗的是时针，|又细又长{chang2}的是分针。",
               Figure()
                   .put(clockDial(340), {})
                   .draw(hourHand(340).turned(90))
                   .draw(minuteHand(340))
                   // In the order spoken, each in the colour of its hand.
                   .next()
                   .write("时针：短、粗", {380, -60}, 54, chalk::pink)
                   .next()
                   .write("分针：长、细", {380, 40}, 54, chalk::blue));
  lesson.teach("整点", "分针指着12，时针指着3，就是3点。|分针指着12，时针指着7，就是7点。",
               readOff(clockAt(3), clockSize, 12, {3}) | readOff(clockAt(7), clockSize, 12, {7}));
  lesson.teach("半点", "时针走过8，还没到9，分针指着6，是8点半。|时针走过2，分针指着6，是2点半。",
               readOff(clockAt(8, 30), clockSize, 6, {8, 9}) |
                   readOff(clockAt(2, 30), clockSize, 6, {2, 3}));
  lesson.teach(
      "记一记", "先看时针，再看分针。分针指着12，是整点；|分针指着6，是半点，写成30分。",
      readOff(clockAt(10), clockSize, 12, {10}) | readOff(clockAt(10, 30), clockSize, 6, {10, 11}));
});

}  // namespace
}  // namespace kit::lessons
