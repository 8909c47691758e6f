// Counting, ordinals and neighbours: the numbers up to 20.
#include "lessons/Animals.h"
#include "lessons/Lesson.h"

namespace kit::lessons {
namespace {

constexpr double pitch = 84;

Point inRows(int index, int perRow) {
  return {index % perRow * pitch, index / perRow * pitch};
}

/// How the things counted first come to stand in their loop: counted already, or counted out
/// with a finger, one by one, before the loop closes round them.
enum class FirstCount { done, pointedAt };

/// The things; a loop around those counted first, if any, with their number, and the numbers of
/// the others, one by one, as a finger goes along them. A first count `pointedAt` has a step of
/// its own.
Figure countedOn(const std::string& name, int counted, int more, int perRow,
                 FirstCount first = FirstCount::done) {
  Figure figure;
  for (int index = 0; index < counted + more; ++index) {
    figure.put(picture(name, 80), inRows(index, perRow));
  }
  figure.next(Pace::Spoken);
  if (counted > 0) {
    if (first == FirstCount::pointedAt) {
      for (int index = 0; index < counted; ++index) {
        figure.pointAt(inRows(index, perRow));
      }
    }
    const Point last = inRows(counted - 1, perRow);
    const Rect loop = Rect::around(last * 0.5, {last.x + pitch + 12, last.y + pitch + 12});
    // Pale, as `looped` draws a set, and its number white, as they say what the loop holds: only
    // the whole count wears the answers' colour.
    figure.draw(Art().rect(loop, stroke(chalk::pale, 4), 36));
    figure.write(concat(counted), {loop.x - 50, loop.centre().y}, 56);
    if (first == FirstCount::pointedAt) {
      figure.next(Pace::Spoken);
    }
  }
  for (int index = counted; index < counted + more; ++index) {
    figure.pointAt(inRows(index, perRow));
    figure.write(concat(index + 1), inRows(index, perRow) + Point{0, 70}, 44);
  }
  return figure;
}

/// Apples come one by one, then many more; all gather into one heap inside a loop.
Figure gathering(int count) {
  constexpr int perRow = 6;
  const Point spread{125, 100};
  constexpr int firstOnes = 3;
  Figure figure(Pace::Quick);
  std::vector<int> apples;
  std::vector<int> ones;
  for (int index = 0; index < count; ++index) {
    if (index > 0 && index <= firstOnes) {
      figure.next(index == firstOnes ? Pace::Spoken : Pace::Quick);
    }
    // Scattered over the board, row by row, each a little off its neighbour.
    const Point at{(index % 6 - 2.5) * spread.x,
                   (index / 6 - 0.5) * spread.y * 1.8 + (index % 2 == 0 ? -30 : 30)};
    figure.put(picture("red-apple", 80), at);
    apples.push_back(figure.latest());
    if (index < firstOnes) {
      figure.write("1", at + Point{0, 62}, 44);
      ones.push_back(figure.latest());
    }
  }
  figure.next();
  const Point origin{-(perRow - 1) * pitch / 2, -pitch / 2};
  for (int index = 0; index < count; ++index) {
    figure.send(apples[index], origin + inRows(index, perRow));
  }
  for (const int one : ones) {
    figure.erase(one);
  }
  const Rect loop =
      Rect::around({}, {perRow * pitch + 24, (count + perRow - 1) / perRow * pitch + 24});
  figure.draw(Art().rect(loop, stroke(chalk::pale, 4), 50));
  figure.write("许多", {0, loop.bottom() + 50}, 56, chalk::yellow);
  return figure;
}

/// Ten little squares apart; they join into one ten; one more beside it.
Figure tenJoined() {
  constexpr double side = 40;
  const Art square = Art().rect(Rect::around({}, {side, side}),
                                Style(blockTone).outlined(blockTone.darker(0.3), 2));
  Figure figure;
  for (int index = 0; index < 10; ++index) {
    figure.put(square, {(index - 4.5) * side * 1.9, -side * 3});
  }
  figure.next();
  for (int index = 0; index < 10; ++index) {
    figure.send(index, {0, (index - 4.5) * side});
  }
  figure.draw(Art().rect(Rect::around({}, {side + 8, side * 10 + 8}), stroke(chalk::pale, 5), 6));
  figure.write("1个十", {0, side * 5 + 54}, 52);
  figure.next();
  figure.put(square, {side * 2.5, side * 4.5});
  figure.write("11", {side * 5, side * 4.5}, 72, chalk::yellow);
  return figure;
}

/// The number's blocks, with how many tens and ones they are written beneath: one step.
Figure inTensAndOnes(int number) {
  const int ones = number % 10;
  return once(blocks(number) /
              line(concat(number / 10, "个十", ones > 0 ? concat(ones, "个一") : ""), 36));
}

/// Three houses, 豆豆's with biscuits at its door; the neighbours' numbers, unknown, then found,
/// as a biscuit goes from his door to each of theirs.
Figure neighbourhood() {
  constexpr double houseSize = 150;
  constexpr double biscuitSize = 60;
  constexpr Point door{62, 52};
  constexpr Point labelBelow{0, 40};
  constexpr double labelSize = 42;
  const auto label = [](int number) {
    return number < 0 ? std::string("?号") : concat(number, "号");
  };
  const auto house = [&](int number) {
    Art art = picture("house", houseSize);
    if (number == 5) {
      art.add(picture("cookie", biscuitSize), door);
    }
    return Item(art, label(number));
  };
  Figure figure =
      replaced(lineUp({house(-1), house(5), house(-1)}), lineUp({house(4), house(5), house(6)}));
  // Where a house's door lies once `row` has stood it up over its label and centred it on its mark.
  const auto doorOf = [&](int number, int mark) {
    const Item item = house(number);
    const Art upright = item.art.standing();
    const Rect box = Art(upright).add(lettering(item.label, labelSize), labelBelow).bounds();
    const Rect drawn = item.art.bounds();
    return door + Point{-drawn.centre().x, -drawn.bottom()} - box.centre() +
           figure.marks().at(mark).at;
  };
  constexpr int firstFound = 3;
  const Point from = doorOf(5, firstFound + 1);
  // The two to give away lie on his own from the start, a little pile of three, so that none
  // appears from nowhere as they set off, and the one left by his door is plainly his.
  constexpr double onTop = 30;
  constexpr double apart = 17;
  Figure givenAway;
  givenAway.draw(picture("cookie", biscuitSize).moved(from + Point{-apart, -onTop}))
      .draw(picture("cookie", biscuitSize).moved(from + Point{apart, -onTop}))
      .next();
  for (int biscuit = 0;
       const auto& [number, mark] : {std::pair{4, firstFound}, {6, firstFound + 2}}) {
    givenAway.send(biscuit++, doorOf(number, mark));
  }
  return figure.overlay(givenAway);
}

/// A row of things under an arrow from the left, 第1 and on written under the first `upTo`, the
/// last of them ringed: one step.
Figure countedToPlace(const std::string& name, int count, int upTo) {
  constexpr double labelBelow = 34;
  constexpr double arrowAbove = 30;
  Figure figure = things(name, count);
  const Rect first = figure.marks().front().box();
  const Rect second = figure.marks().at(1).box();
  const double arrowY = first.y - arrowAbove;
  figure.draw(arrow({first.x, arrowY}, {second.x + second.width, arrowY}, 0, chalk::white));
  for (int index = 0; index < upTo; ++index) {
    const Rect box = figure.marks().at(static_cast<std::size_t>(index)).box();
    figure.write(concat("第", index + 1), {box.centre().x, box.y + box.height + labelBelow}, 34);
  }
  return figure.ring(upTo);
}

/// The queue, facing right to the bus beside it; then, counting from its front on the right with a
/// finger on each, "第1" and on up to the one ringed; then the ticket handed to it.
Figure countedInQueue(const std::vector<std::string>& names, int upTo) {
  constexpr double spacing = 150;
  constexpr double size = 140;
  // 豆豆's ticket is close behind the queue, which keeps the row short and its animals large.
  constexpr double ticketBehind = 0.7 * spacing;
  const int last = static_cast<int>(names.size()) - 1;
  const Point found{spacing * (last - upTo + 1), 0};
  Figure figure;
  for (int index = 0; const std::string& name : names) {
    figure.put(picture(name, size).mirrored(), {spacing * index++, 0});
  }
  // 豆豆 holds the ticket, at the back of the queue, until it is found whose it is.
  figure.draw(picture("ticket", 80).moved({-ticketBehind, size / 4}));
  const int ticket = figure.latest();
  figure.next(Pace::Spoken);
  for (int index = 0; index < upTo; ++index) {
    figure.pointAt({spacing * (last - index), 0});
    figure.write(concat("第", index + 1), {spacing * (last - index), size / 2 + 36}, 44);
  }
  figure.draw(
      Art().rect(Rect::around(found, {size + 24, size + 24}), stroke(colors::orange, 7), 24));
  // Handed over in a step of its own, as the voice says so.
  figure.next().send(ticket, found + Point{0, -size / 2 - 50}, Figure::Moves::last);
  return figure;
}

/// The things in a loop with their word beneath; then a small 1 on each, one by one.
Figure manyOnes(const std::string& name, int count, const std::string& word) {
  constexpr int perRow = 4;
  constexpr double size = 80;
  constexpr Point tag{30, 28};
  Figure figure;
  for (int index = 0; index < count; ++index) {
    figure.put(picture(name, size), inRows(index, perRow));
  }
  const Rect loop = figure.box().grown(24);
  figure.draw(Art().rect(loop, stroke(chalk::pale, 4), 50));
  figure.write(word, {loop.centre().x, loop.bottom() + 40}, 44);
  figure.next(Pace::Spoken);
  for (int index = 0; index < count; ++index) {
    figure.write("1", inRows(index, perRow) + tag, 32);
  }
  return figure;
}

/// Rows of one fewer and of the number, lined up from the left, the missing one's place dashed;
/// then a row of one more under them, the extra one ringed.
Figure oneFewerOneMore(const std::string& name, int number) {
  constexpr double pitch = 96;
  constexpr double size = 80;
  constexpr double numberAt = -110;
  Figure figure;
  const auto rowOf = [&](int count, double y) {
    figure.write(concat(count), {numberAt, y}, 56);
    for (int index = 0; index < count; ++index) {
      figure.put(picture(name, size), {index * pitch, y});
    }
  };
  rowOf(number - 1, 0);
  figure.draw(Art().rect(Rect::around({(number - 1) * pitch, 0}, {size, size}),
                         stroke(chalk::pale, 3).dashed(8), 16));
  rowOf(number, pitch);
  figure.next();
  rowOf(number + 1, pitch * 2);
  figure.draw(Art().rect(Rect::around({number * pitch, pitch * 2}, {size + 14, size + 14}),
                         stroke(chalk::pale, 4), 20));
  return figure;
}

/// `counted` with a loop round its first row of five from the start.
Figure countedWithTopRow(const std::string& name, int count) {
  constexpr int perRow = 5;
  constexpr Size pitch{104, 156};
  const Rect row =
      Rect::around({(perRow - 1) * pitch.width / 2, -6}, {perRow * pitch.width + 16, 112});
  return counted(name, count, perRow)
      .overlay(Figure().draw(Art().rect(row, stroke(chalk::pale, 4), 30)));
}

/// The towers, built one by one; then a finger on each numeral as it is read.
Figure readAlong(const std::string& name, int first, int last) {
  constexpr double spacing = 170;
  Figure figure = towers(name, first, last);
  figure.next(Pace::Spoken);
  for (int number = first; number <= last; ++number) {
    figure.pointAt({(number - first) * spacing, 0});
  }
  return figure;
}

/// With one more step, spread over its words, in which a finger goes along the things in the order
/// they were put, as they are read aloud.
Figure readInTurn(Figure figure) {
  figure.next(Pace::Spoken);
  for (const Rect& thing : figure.things()) {
    figure.pointAt(thing.centre());
  }
  return figure;
}

/// The ordinal that a row begins after, ringed; then the next ones, one by one.
Figure ordinalsAfter(int known, int last) {
  constexpr double spacing = 130;
  Figure figure;
  figure.write(concat("第", known), {}, 48);
  figure.draw(Art().rect(Rect::around({}, {110, 76}), stroke(chalk::pale, 4), 20));
  figure.next(Pace::Spoken);
  for (int number = known + 1; number <= last; ++number) {
    figure.write(concat("第", number), {(number - known) * spacing, 0}, 48);
  }
  return figure;
}

/// The towers of 6 to 10 as they are read; then the two digits of 10, each on its own, to the right
/// of its tower, which leaves the towers the board's height.
Figure tenInTwoDigits() {
  constexpr double size = 110;
  constexpr Point beside{920, -150};
  Figure figure = afterCue(towers("strawberry", 6, 10));
  figure.next(Pace::Spoken);
  for (const auto& [digit, x] : {std::pair{"1", 0.0}, {"0", size * 1.2}}) {
    figure.write(digit, beside + Point{x, 0}, size);
    figure.draw(Art().rect(Rect::around(beside + Point{x, 0}, {size * 0.85, size * 1.1}),
                           stroke(chalk::pale, 4), 18));
  }
  return figure;
}

/// Three cards, 9 ringed; a hop back to 8, written 少1; a hop on to 10, written 多1, in words, as
/// the signs of sums are not yet known. Both hops are white chalk, as a move is: neither is the
/// answer, nor anything crossed out.
Figure stepsToNeighbours() {
  constexpr double spacing = 118;
  constexpr double above = -80;
  constexpr double labelAbove = above - 62;
  Figure figure = once(cards({8, 9, 10}).ring(2));
  figure.next().draw(arrow({spacing - 16, above}, {16, above}, -30));
  figure.write("少1", {spacing / 2, labelAbove}, 40);
  figure.next().draw(arrow({spacing + 16, above}, {spacing * 2 - 16, above}, 30));
  figure.write("多1", {spacing * 1.5, labelAbove}, 40);
  return figure;
}

/// The digit's loop traced over in pink: 6 and 9 side by side.
Figure loopsOfSixAndNine() {
  constexpr double size = 170;
  constexpr double strokeWidth = 11;
  Figure figure;
  // Where the middle of the loop's stroke runs, in the handwriting's own proportions, and how far
  // it leans: the handwriting's 9 leans its loop to the right.
  for (const auto& [digit, x, loop, radii, lean] :
       {std::tuple{"6", 0.0, Point{0.003, 0.152}, Size{0.2, 0.185}, 0.0},
        {"9", 170.0, Point{-0.02, -0.112}, Size{0.2, 0.215}, 28.0}}) {
    figure.write(digit, {x, 0}, size, chalk::white);
    figure.draw(Art()
                    .ellipse({}, {radii.width * size, radii.height * size},
                             stroke(chalk::pink, strokeWidth))
                    .turned(lean)
                    .moved(Point{x, 0} + loop * size));
  }
  return figure;
}

/// Many ants on the left, a big biscuit, one ant on the right; the one walks up and pushes at it in
/// vain, then steps back as the many come under the biscuit and lift it on their backs.
Figure antsCarrying() {
  constexpr int many = 0;
  constexpr int biscuit = 1;
  constexpr int one = 2;
  constexpr double gap = 40;
  // How far the biscuit sinks into the loop round the many: onto their backs, short of the first
  // row of ants.
  constexpr double onTheirBacks = 18;
  Figure figure = once(looped(things("ant", 9, 3)));
  const Rect ants = figure.box();
  const Art cookie = picture("cookie", 220);
  const Rect cookieBox = cookie.bounds();
  const Point cookieAt{ants.right() + gap + cookieBox.width / 2, ants.centre().y};
  figure.put(cookie, cookieAt);
  const Figure lone = once(looped(things("ant", 1)));
  const Rect loneBox = lone.box();
  const Point loneAt{cookieAt.x + cookieBox.width / 2 + gap * 2 + loneBox.width / 2,
                     ants.centre().y};
  figure.overlay(lone, loneAt - loneBox.centre());
  // Sends a mark so that the middle of what it draws comes to `to`.
  const auto sendMiddle = [&](int mark, Point to, Figure::Moves when = Figure::Moves::inTurn) {
    const Mark& sent = figure.marks().at(mark);
    const Point middle = sent.box().centre() + (sent.end() - sent.at);
    figure.send(mark, sent.end() + (to - middle), when);
  };
  figure.next();
  sendMiddle(one, {cookieAt.x + cookieBox.width / 2 + loneBox.width / 2, loneAt.y});
  figure.next();
  sendMiddle(one, loneAt);
  sendMiddle(many, {cookieAt.x, ants.centre().y});
  const double lifted = ants.height / 2 + cookieBox.height / 2 - onTheirBacks;
  sendMiddle(biscuit, cookieAt - Point{0, lifted}, Figure::Moves::last);
  return figure;
}

/// The mark of the thing left over in `leftOverJoins`, for the story to send it to 豆豆.
constexpr int leftOver(int count) {
  return count - 1;
}

/// The things paired, as `paired` draws them, with the question beneath; then the one left over
/// leaves its ring and goes over the others to the left, from where the story sends it down to
/// 豆豆 (`Story::joinsHero`, with the mark that `leftOver` gives), to dance with him.
Figure leftOverJoins(const std::string& name, int count, const Figure& question) {
  const Figure pairs = paired(name, count);
  // `paired` puts the things first, and rings the one left over last.
  const int last = leftOver(count);
  const int ring = pairs.latest();
  Figure figure = together(pairs, question);
  const Rect all = figure.box();
  const Rect one = figure.marks().at(last).box();
  // Its feet skim the heads of the top row, so that the card keeps little room above them.
  const double over = all.y - one.height * 0.3;
  return figure.next()
      .erase(ring)
      .send(last, {one.centre().x, over})
      .send(last, {all.x + one.width / 2, over});
}

/// Inside the lift: its closed doors, with the floor shown above them, and beside them its steel
/// panel of buttons for floors 1 to 10, two to a row, the lowest at the bottom. Then the button
/// for `floor` is ringed, and the floor above the doors goes up to it.
Figure liftTo(int floor) {
  constexpr double margin = 34;
  constexpr Color steel = 0xC3CCD6;
  constexpr Color dark = 0x3B4250;
  constexpr Color lit = 0xFF8A3D;
  constexpr Size doors{380, 560};
  constexpr double gap = 70;
  constexpr Size screen{130, 84};
  constexpr double digitSize = 60;
  Figure buttons = cards({9, 10});
  for (int row = 7; row > 0; row -= 2) {
    buttons = buttons / cards({row, row + 1});
  }
  buttons = once(buttons);
  const Rect panel = buttons.box().grown(margin);
  const double bottom = panel.bottom();
  const Rect door{panel.x - gap - doors.width, bottom - doors.height, doors.width, doors.height};
  const Point display{door.centre().x, door.y - screen.height / 2 - 16};
  const Style edge = Style(steel).outlined(steel.darker(0.3), 6);
  Figure figure;
  figure.draw(Art()
                  .rect(door.grown(16), steel.darker(0.3), 10)
                  .rect({door.x, door.y, door.width / 2, door.height}, edge)
                  .rect({door.centre().x, door.y, door.width / 2, door.height}, edge)
                  .rect(Rect::around(display, screen), dark, 10));
  figure.write("1", display, digitSize, lit);
  const int shownFloor = figure.latest();
  figure.draw(Art().rect(panel, edge, 26));
  figure.overlay(buttons);
  // Buttons are counted from the top row, 9 and 10, down to 1 and 2.
  const int row = (10 - floor) / 2;
  const int button = row * 2 + (floor % 2 == 0 ? 2 : 1);
  // The lift stands small on the story's card, so its ring is drawn twice as thick as `ring`'s to
  // be seen as clearly.
  const Rect pressed = figure.things().at(button - 1);
  figure.next().draw(Art().rect(pressed.grown(14), stroke(colors::orange, 14), 26));
  return figure.erase(shownFloor).write(concat(floor), display, digitSize, lit);
}

const Level level1(1, [](Lesson& lesson) {
  lesson.tell({Backdrop::Beach, "crab", together(countedOn("spiral-shell", 0, 5, 5), ask("*5*个")),
               "豆豆在海边捡贝壳。小螃蟹问：你捡了几个呀？豆豆还不会数{shu3}呢。",
               "豆豆指着贝壳数{shu3}：|1、2、3、4、5，一共5个！小螃蟹真高兴。"});
  lesson.teach("数一数", "1个太阳，用1表示。|2只小鸭，用2表示。|3个气球，用3表示。",
               once(things("sun", 1) / cards({1})) | once(things("duck", 2) / cards({2})) |
                   once(things("balloon", 3) / cards({3})));
  lesson.teach("1、2、3、4、5", "每次添上一个，就是下一个数。跟我读：|1，2，3，4，5。",
               readAlong("red-apple", 1, 5));
  lesson.teach("有几条小鱼",
               "从左边起，指一条，数{shu3}一条：|1，2，3，4。|最后数到4，就是4条小鱼。",
               counted("tropical-fish", 4).ring(4));
  lesson.teach("记一记",
               "一个一个数{shu3}，不漏掉，不重复：|1，2，3，4，5。|最后数到几，一共就是几。",
               counted("star", 5) / line("一共*5*颗", 54));
});

const Level level2(2, [](Lesson& lesson) {
  lesson.tell({Backdrop::Sea, "spouting-whale",
               together(countedOn("tropical-fish", 5, 3, 5), ask("*8*条")),
               "游来一群小鱼，比5条还要多。豆豆数到5，就不会数{shu3}了。",
               "豆豆接着数{shu3}：|5的后面是6、7、8。一共8条小鱼，豆豆全都数{shu3}清啦！"});
  lesson.teach("比5还多", "这里有5朵花。|再添1朵，就是6朵。|5的后面是6。",
               changing("tulip", 5, {1}) / line("5添上1是*6*"));
  lesson.teach("6、7、8、9、10", "每次添上1个，跟我读：|6，7，8，9，10。|10要用1和0两个数字来写。",
               tenInTwoDigits());
  lesson.teach("有几只小鸡",
               "上面一排是5只，下面还有，一起数{shu3}：|1，2，3，4，5，6，7。|一共7只小鸡。",
               countedWithTopRow("baby-chick", 7) | line("*7*只"));
  lesson.teach(
      "记一记", "从1数到10：|1，2，3，4，5，6，7，8，9，10。|6的圆圈在下面，9的圆圈在上面。",
      readInTurn(once(cards({1, 2, 3, 4, 5}) / cards({6, 7, 8, 9, 10}))) | loopsOfSixAndNine());
});

const Level level5(5, [](Lesson& lesson) {
  lesson.tell({Backdrop::Meadow, "lady-beetle", antsCarrying(),
               "蚂蚁要搬一块大饼干。豆豆想：找哪边的蚂蚁来帮忙呢？",
               "|1只蚂蚁搬不动。|许多只蚂蚁一起来，大饼干也能搬得{de0}动！"});
  lesson.teach("1个和许多", "天上有1个月亮，|还有许多星星。只有一个就是1，有好多个就是许多。",
               looped(things("crescent-moon", 1), "1") | looped(things("star", 10), "许多"));
  lesson.teach("合起来是许多",
               "1个苹果，|又1个，|又1个，|又来了好多个。|1个1个合起来，就成了许多。",
               gathering(12));
  lesson.teach("找一找", "这边有许多本书，|那边只有1本书。哪边是1本呢？|对了，是这一边。",
               (looped(things("closed-book", 8, 4)) | looped(things("closed-book", 1))).ring(2));
  lesson.teach(
      "记一记", "1只鸡妈妈，|带着许多只小鸡。|许多里面，有好多个1。",
      looped(things(wholeAnimal("chicken", 190), 1), "1只") | manyOnes("baby-chick", 8, "许多只"));
});

const Level level14(14, [](Lesson& lesson) {
  lesson.tell({Backdrop::Street,
               "bus",
               countedInQueue({"monkey", "dog", "rabbit", "pig", "duck"}, 3),
               "小动物排队上车。从右边数{shu3}，第3个忘了带票，豆豆该找谁呢？",
               "车停在右边，从右边数{shu3}：|第1个是小鸭，第2个是小猪，第3个是小兔！|"
               "豆豆把车票送给了它。",
               {},
               OpeningCard::none});
  lesson.teach("排队", "小动物排好队，从左边开始数{shu3}：|第1，第2，第3，第4，第5。",
               ranked({"rabbit-face", "cat-face", "dog-face", "pig-face", "panda"}));
  lesson.teach("谁排第4", "从左往右，一个一个指着数：|第1，第2，第3，第4，第5。|排第4的是青蛙。",
               ranked({"monkey-face", "bear", "tiger-face", "frog", "cow-face"}).ring(4));
  lesson.teach("3个和第3个", "3个，说的是一共有多少。|第3个，说的只是排在第3的那一个。",
               once(looped(things("red-apple", 3)) | things("red-apple", 2) | line("3个")) /
                   once(countedToPlace("red-apple", 5, 3) | line("第3个")));
  lesson.teach(
      "记一记",
      "先找到从哪边开始，再按顺序数{shu3}：|第1，第2，第3，第4，第5。|数到第2就停下，是黄色的。",
      ranked({"red-circle", "yellow-circle", "green-circle", "blue-circle", "purple-circle"})
          .ring(2));
});

const Level level15(15, [](Lesson& lesson) {
  lesson.tell({Backdrop::Room, "pig", liftTo(8), "小猪住在第8层。进了电梯，豆豆该按哪个按钮呢？",
               "要去第8层，就按写着8的按钮。|就是这个！小猪按下8，就能回家啦。"});
  lesson.teach(
      "更长的队伍",
      "队伍变长{chang2}了，从头数{shu3}：|第1，第2，第3，第4，第5，第6，第7，第8，第9，第10。",
      ranked({"rabbit-face", "cat-face", "dog-face", "pig-face", "panda", "monkey-face", "bear",
              "tiger-face", "frog", "cow-face"}));
  lesson.teach("第7个是谁",
               "从左边起，指着数：|第1，第2，第3，第4，第5，第6，第7。|第7个是小乌龟。",
               ranked({"owl", "duck", "chicken", "parrot", "penguin", "swan", "turtle"}).ring(7));
  lesson.teach("坐电梯", "电梯的按钮上写着楼层。|要去第9层，就按9。",
               once(cards({6, 7, 8, 9, 10}) / cards({1, 2, 3, 4, 5})).ring(4));
  lesson.teach("记一记", "第5的后面是：|第6，第7，第8，第9，第10。|从头数到它是第几，它就排第几。",
               ordinalsAfter(5, 10) / once(ranked({"owl", "duck", "chicken", "parrot"}).ring(4)));
});

const Level level16(16, [](Lesson& lesson) {
  lesson.tell({Backdrop::Street, "dog", neighbourhood(),
               "豆豆住在5号，他想给两边的邻居送饼干。邻居是几号呢？",
               "5的前面是4，后面是6，|4号和6号都收到饼干啦！"});
  lesson.teach("数也有邻居", "1、2、3排成一排。|紧挨着2的是1和3，它们是2的相邻数。",
               cards({1, 2, 3}).ring({1, 3}));
  lesson.teach("少1和多1", "4的前面是3，比4少1。|4的后面是5，比4多1。|4的相邻数是3和5。",
               oneFewerOneMore("red-apple", 4) | line("*3*和*5*"));
  lesson.teach("中间是几", "7和9的中间少了谁？按顺序数一数：|7，8，9。|中间是8。",
               cards({7, -1, 9}) / cards({7, 8, 9}).ring(2));
  lesson.teach("记一记", "找9的相邻数，|往前退一步是8，|往后走一步是10。相邻数，一个少1，一个多1。",
               stepsToNeighbours());
});

const Level level17(17, [](Lesson& lesson) {
  // The line under them keeps the card behind all seven, so that it gives no pairing away.
  lesson.tell({Backdrop::Snow,
               "seal",
               leftOverJoins("penguin", 7, ask("7是*单数*")),
               "7只小企鹅来跳舞，两只两只拉起手。能正好配完吗？",
               "两只两只圈起来，|还剩下1只，7是单数。|这只小企鹅，来和豆豆一起跳吧！",
               {},
               OpeningCard::growing,
               leftOver(7)});
  lesson.teach("两个两个配成对", "这里有6只小鸭，|两只两只圈起来。|正好圈完，6是双数。",
               paired("duck", 6) | line("6是*双数*"));
  lesson.teach("剩下一个", "这里有5个桃子，|两个两个圈起来。|还剩下1个，5是单数。",
               paired("peach", 5) | line("5是*单数*"));
  lesson.teach("试一试", "9只小兔是单数还是双数？|两只两只圈一圈。|有1只没有伙伴，9是单数。",
               paired("rabbit-face", 9) | line("9是*单数*"));
  lesson.teach("记一记", "1，3，5，7，9，是单数。|2，4，6，8，10，是双数。",
               once(cards({1, 3, 5, 7, 9}) | line("^单数^")) /
                   once(cards({2, 4, 6, 8, 10}) | line("^双数^")));
});

const Level level29(29, [](Lesson& lesson) {
  // Two hands beside the flowers: ten fingers, and more flowers than that.
  lesson.tell(
      {Backdrop::Meadow, "goat",
       beside(Figure()
                  .draw(picture("hand-with-fingers-splayed", 110))
                  .draw(picture("hand-with-fingers-splayed", 110).mirrored().moved({120, 0})),
              together(countedOn("blossom", 10, 3, 5, FirstCount::pointedAt),
                       ask("*13*朵").lastHeldBy(2))),
       "豆豆采了好多花，十个手指头都不够数{shu3}了。到底有几朵呢？",
       "豆豆一朵一朵地{de0}数{shu3}：|先数出10朵，|再接着数：11，12，13。|一共13朵花！"});
  lesson.teach("10个一是1个十", "10个小方块，|连成一条，就是1个十。|再添1个，是11。", tenJoined());
  lesson.teach("十几", "1个十和2个一，是12。|1个十和5个一，是15。|2个十，是20。",
               inTensAndOnes(12) | inTensAndOnes(15) | inTensAndOnes(20));
  lesson.teach("有几只小蜜蜂",
               "这里有几只小蜜蜂？|先数出10只，|再接着数：11，12，13，14。|10和4合起来是14。",
               countedOn("honeybee", 10, 4, 5, FirstCount::pointedAt) / line("10+4=#", 56));
  lesson.teach("记一记", "像尺子一样，从10往后数{shu3}：|11，12，13，14，15，16，17，18，19，20。",
               numberLine(10, 20, 10, {10}));
});

}  // namespace
}  // namespace kit::lessons
