// Comparing, ordering, matching and sorting.
#include "courses/Girth.h"
#include "lessons/Lesson.h"
#include "lessons/figures/Everyday.h"

namespace kit::lessons {
namespace {

using courses::candle;
using courses::thickBook;
using courses::treeTrunk;

Art lyingPencil(double length) {
  return courses::pencil({44, length}).turned(90);
}

Art tree(double height) {
  return picture("evergreen-tree", 150).scaled(1, height / 150);
}

/// The two side by side on one ground line; then the first one's word; then the second's.
Figure comparedOnGround(const Art& first, const std::string& firstWord, const Art& second,
                        const std::string& secondWord) {
  constexpr double gap = 80;
  constexpr double wordBelow = 50;
  const Art left = first.standing();
  const Art right = second.standing();
  const double leftX = left.bounds().width / 2;
  const double rightX = left.bounds().width + gap + right.bounds().width / 2;
  Figure figure;
  figure.draw(
      Art().line({-30, 4}, {rightX + right.bounds().width / 2 + 30, 4}, stroke(chalk::pale, 5)));
  figure.put(left.centred(), {leftX, left.bounds().centre().y});
  figure.put(right.centred(), {rightX, right.bounds().centre().y});
  figure.next().write(firstWord, {leftX, wordBelow}, 42);
  figure.next().write(secondWord, {rightX, wordBelow}, 42);
  return figure;
}

/// The things mixed up on the right of one ground line; then, one a step in their order, each goes
/// to its place in a row on the left, hopping over whatever still stands in its way, and its word
/// is written under it. Side by side, and not one row over another, they stand large on the wide
/// board.
Figure sortedInTurn(const std::vector<Item>& inOrder, const std::vector<int>& mixed) {
  constexpr double gap = 44;
  constexpr double apart = 150;
  constexpr double clearing = 24;
  constexpr double wordBelow = 40;
  std::vector<double> places;
  double x = 0;
  for (const Item& item : inOrder) {
    const Rect box = item.art.bounds();
    places.push_back(x + box.width / 2);
    x += box.width + gap;
  }
  const double rowEnd = x - gap;
  Figure figure;
  figure.draw(Art().line({-30, 4}, {rowEnd + 30, 4}, stroke(chalk::pale, 5)));
  std::vector<int> marks(inOrder.size());
  std::vector<double> at(inOrder.size());
  x += apart - gap;
  for (const int index : mixed) {
    const Art art = inOrder.at(index).art.standing();
    const Rect box = art.bounds();
    at.at(index) = x + box.width / 2;
    figure.put(art.centred(), {at.at(index), box.centre().y});
    marks.at(index) = figure.latest();
    x += box.width + gap;
  }
  std::vector<bool> placed(inOrder.size(), false);
  for (std::size_t index = 0; index < inOrder.size(); ++index) {
    if (index > 0) {
      figure.next();
    }
    const Rect box = inOrder.at(index).art.standing().bounds();
    const double ground = box.centre().y;
    // Over the tallest of those still in the jumble between here and its place.
    double hop = 0;
    for (std::size_t other = 0; other < inOrder.size(); ++other) {
      if (!placed.at(other) && other != index && at.at(other) < at.at(index)) {
        hop = std::max(hop, inOrder.at(other).art.bounds().height + clearing);
      }
    }
    if (hop > 0) {
      figure.send(marks.at(index), {at.at(index), ground - hop});
      figure.send(marks.at(index), {places.at(index), ground - hop});
    }
    figure.send(marks.at(index), {places.at(index), ground});
    placed.at(index) = true;
    if (!inOrder.at(index).label.empty()) {
      figure.write(inOrder.at(index).label, {places.at(index), wordBelow}, 42);
    }
  }
  return figure;
}

/// The things on one ground line in a jumble, `mixed` giving the order of `inOrder` in which they
/// stand; then, one after another as the voice names them, each out of its place slides along the
/// ground to its place in the same row, and what stands there is lifted out of its way first, to be
/// set down in its own place when its turn comes. So a jumble that only swaps neighbours moves
/// without one thing passing through another.
Figure putInOrder(const std::vector<Art>& inOrder, const std::vector<int>& mixed) {
  constexpr double gap = 44;
  constexpr double clear = 1.05;
  const auto n = inOrder.size();
  std::vector<double> places;
  double tallest = 0;
  for (double x = 0; const Art& art : inOrder) {
    const Rect box = art.bounds();
    places.push_back(x + box.width / 2);
    x += box.width + gap;
    tallest = std::max(tallest, box.height);
  }
  Figure figure;
  std::vector<int> marks(n);
  std::vector<Point> at(n);
  for (double x = 0; const int index : mixed) {
    const Art art = inOrder.at(index).standing();
    const Rect box = art.bounds();
    at.at(index) = {x + box.width / 2, box.centre().y};
    figure.put(art.centred(), at.at(index));
    marks.at(index) = figure.latest();
    x += box.width + gap;
  }
  figure.next(Pace::Spoken);
  const Point up{0, -tallest * clear};
  std::vector<bool> lifted(n, false);
  const auto ground = [&](std::size_t index) {
    return at.at(index).y + (lifted.at(index) ? -up.y : 0);
  };
  for (std::size_t index = 0; index < n; ++index) {
    const double place = places.at(index);
    if (std::abs(place - at.at(index).x) < 1) {
      continue;
    }
    // What stands where this one goes, on the ground.
    for (std::size_t other = 0; other < n; ++other) {
      const double reach =
          (inOrder.at(index).bounds().width + inOrder.at(other).bounds().width) / 2;
      if (other != index && !lifted.at(other) && std::abs(at.at(other).x - place) < reach &&
          std::abs(places.at(other) - at.at(other).x) >= 1) {
        at.at(other) = at.at(other) + up;
        lifted.at(other) = true;
        figure.send(marks.at(other), at.at(other));
      }
    }
    const Point to{place, ground(index)};
    if (lifted.at(index)) {
      figure.send(marks.at(index), {place, at.at(index).y});
    }
    figure.send(marks.at(index), to);
    at.at(index) = to;
    lifted.at(index) = false;
  }
  return figure;
}

/// The two apart on one ground; then the first goes up to the second's side; then the second, the
/// larger, is ringed; then it is handed on to the right, to the friend who wanted it.
Figure broughtTogether(const Art& smaller, const Art& larger) {
  constexpr double apart = 200;
  constexpr double touching = 30;
  constexpr Point handedOn{150, 0};
  const Art left = smaller.standing();
  const Art right = larger.standing();
  const double rightX = left.bounds().width / 2 + apart + right.bounds().width / 2;
  Figure figure;
  figure.put(left.centred(), {0, left.bounds().centre().y});
  figure.put(right.centred(), {rightX, right.bounds().centre().y});
  const double besideX = rightX - right.bounds().width / 2 - touching - left.bounds().width / 2;
  figure.next().send(0, {besideX, left.bounds().centre().y});
  Figure ringed = figure.ring(2);
  const int ring = ringed.latest();
  return ringed.next().erase(ring).send(1, Point{rightX, right.bounds().centre().y} + handedOn,
                                        Figure::Moves::last);
}

/// A thick trunk and a thin one; two arms round the thick one that cannot meet, and 粗; a hand
/// that closes round the thin one, and 细.
Figure trunksHeld() {
  constexpr Size thick{170, 260};
  constexpr Size thin{50, 260};
  constexpr Color skin = 0xFFC83D;
  constexpr Color sleeve = colors::blue;
  constexpr double armWidth = 22;
  constexpr double reach = 34;
  constexpr double labelSize = 42;
  constexpr double labelBelow = 40;
  Figure figure = lineUp({treeTrunk(thick), treeTrunk(thin)});
  const auto middleOf = [&](int mark, Size trunk) {
    const Rect box = figure.marks().at(mark).box();
    return Point{box.centre().x, box.y + trunk.height * 0.55};
  };
  const auto under = [&](int mark) {
    const Rect box = figure.marks().at(mark).box();
    return Point{box.centre().x, box.y + box.height + labelBelow};
  };
  const Point hugged = middleOf(0, thick);
  // Two sleeved arms round the front of the thick trunk, their hands not meeting.
  Art arms;
  for (const double side : {-1.0, 1.0}) {
    const Point shoulder = hugged + Point{side * (thick.width / 2 + armWidth / 2), -70};
    const Point hand = hugged + Point{side * reach, 30};
    const Point bend = hugged + Point{side * (thick.width / 2 - armWidth), 40};
    arms.path(concat("M ", decimal(shoulder.x), ' ', decimal(shoulder.y), " Q ", decimal(bend.x),
                     ' ', decimal(bend.y), ' ', decimal(hand.x), ' ', decimal(hand.y)),
              stroke(sleeve, armWidth));
    arms.circle(hand, armWidth * 0.75, skin);
  }
  const Point thickLabel = under(0);
  const Point thinLabel = under(1);
  figure.next().draw(arms).write("粗", thickLabel, labelSize);
  // A sleeved arm comes in from the right, and its fist closes round the thin trunk: the curled
  // fingers lie across the trunk's front, the bark showing above and below them.
  constexpr Color crease = 0xD99A1E;
  constexpr double finger = 15;
  constexpr int fingers = 4;
  const Point gripped = middleOf(1, thin);
  const Rect fist{gripped.x - thin.width / 2 - 10, gripped.y - finger * fingers / 2,
                  thin.width + 30, finger * fingers};
  Art hand;
  hand.path(concat("M ", decimal(fist.right() + 90), ' ', decimal(gripped.y + 80), " Q ",
                   decimal(fist.right() + 30), ' ', decimal(gripped.y + 40), ' ',
                   decimal(fist.right() - 6), ' ', decimal(gripped.y)),
            stroke(sleeve, armWidth));
  hand.rect(fist, skin, finger).rect(fist, stroke(crease, 3), finger);
  for (int line = 1; line < fingers; ++line) {
    const double y = fist.y + line * finger;
    hand.line({fist.x + 6, y}, {fist.right() - 14, y}, stroke(crease, 3));
  }
  // The thumb lies over the first finger, its tip towards the trunk's far side.
  const Rect thumb{fist.x + 10, fist.y - finger / 2, fist.width - 18, finger};
  hand.rect(thumb, skin, finger / 2).rect(thumb, stroke(crease, 3), finger / 2);
  figure.next().draw(hand).write("细", thinLabel, labelSize);
  return figure;
}

const Level level3(3, [](Lesson& lesson) {
  lesson.tell({Backdrop::BambooGrove, "panda",
               broughtTogether(picture("watermelon", 110), picture("watermelon", 230)),
               "熊猫饿坏了，想吃大的那块西瓜。豆豆该拿哪一块呢？",
               "|放在一起比一比，|这一块大！|熊猫吃得{de0}饱饱的。"});
  lesson.teach(
      "大和小", "两个皮球放在一起比一比。|这个大，|这个小。",
      comparedOnGround(picture("basketball", 240), "大", picture("basketball", 110), "小"));
  lesson.teach("长{chang2}和短",
               "比长{chang2}短，先把一头对齐。|伸出去多的长{chang2}，|伸出去少的短。",
               fromOneLine({{lyingPencil(480), "长"}, {lyingPencil(240), "短"}}, Naming::afterAll));
  lesson.teach("高和矮", "比高矮，要站在一样平的地上。|这棵树高，|这棵树矮。",
               comparedOnGround(tree(300), "高", tree(160), "矮"));
  lesson.teach("记一记", "大象大，老鼠小；|长{chang2}颈鹿高，小羊矮。两个放在一起，才能比出来。",
               looped(lineUp({{picture("elephant", 220), "大"}, {picture("mouse", 80), "小"}})) |
                   looped(lineUp({{picture("giraffe", 260), "高"}, {picture("ewe", 120), "矮"}})));
});

const Level level4(4, [](Lesson& lesson) {
  lesson.tell(
      {Backdrop::Forest, "rabbit",
       putInOrder({picture("mushroom", 170), picture("mushroom", 110), picture("mushroom", 65)},
                  {1, 0, 2}),
       "小兔采的蘑菇乱糟糟的。豆豆能把它们从大到小排好吗？",
       "豆豆来排一排：|先放最大的，再放小一点的，最小的放最后。排好啦，真整齐！"});
  lesson.teach("从大到小", "先找出最大的，放在左边。|再放小一点的，|最小的放在最后。",
               sortedInTurn({{picture("teddy-bear", 250), "最大"},
                             picture("teddy-bear", 170),
                             {picture("teddy-bear", 100), "最小"}},
                            {2, 0, 1}));
  lesson.teach(
      "从短到长{chang2}", "一头对齐，先放最短的，|再放长{chang2}一点的，|最后放最长的。",
      fromOneLine({{lyingPencil(200), "最短"}, lyingPencil(350), {lyingPencil(500), "最长"}}));
  lesson.teach("从高到矮", "长{chang2}颈鹿最高，排第一，|小马排第二，|小狗最矮，排在最后。",
               row({{picture("giraffe", 290), "第一"},
                    {picture("horse", 190), "第二"},
                    {picture("dog", 110), "最后"}}));
  lesson.teach("记一记", "排好以后，从左往右看一遍。|一个比一个矮，像下楼梯，就是从高到矮。",
               once(lineUp({tree(270), tree(210), tree(150), tree(90)}) /
                    Figure().draw(arrow({0, 0}, {560, 0}))) /
                   line("一个比一个矮", 54));
});

const Level level18(18, [](Lesson& lesson) {
  lesson.tell({Backdrop::Meadow, "monkey",
               Figure().put(seesaw("elephant", "rabbit"), {}) / ask("*大象*重，*小兔*轻"),
               "大象和小兔玩跷跷板，小兔怎么也下不来。豆豆想：为什么呢？",
               "重的一边沉下去，轻的一边翘起来。|原来是大象重，小兔轻！"});
  lesson.teach("粗和细", "两根树干一样高。|这根抱也抱不住，它粗；|这根一只手就能握住，它细。",
               trunksHeld());
  lesson.teach(
      "重和轻", "西瓜和草莓坐上跷跷板。|沉下去的西瓜重，翘起来的草莓轻。",
      Figure().put(seesaw("watermelon", "strawberry"), {}) / line("西瓜*重*，草莓*轻*", 56));
  lesson.teach("厚和薄{bao2}", "把书平放，从旁边看。|这本页数多，它厚；|这本页数少，它薄{bao2}。",
               comparedOnGround(thickBook({280, 150}), "厚", thickBook({280, 40}), "薄"));
  lesson.teach(
      "记一记", "比粗细，看看谁更粗；|比轻重，看看谁往下沉；|比厚薄{bao2}，要从旁边看。",
      lineUp({candle({80, 190}), candle({28, 190})}) |
          Figure().put(seesaw("pig", "baby-chick").scaled(0.7), {}) |
          once(Figure().put(thickBook({170, 90}), {}) / Figure().put(thickBook({170, 30}), {})));
});

const Level level19(19, [](Lesson& lesson) {
  lesson.tell(
      {Backdrop::Classroom, "owl",
       putInOrder({thickBook({170, 34}), thickBook({170, 80}), thickBook({170, 130})}, {1, 0, 2}),
       "猫头鹰老师请豆豆整理图书。怎样从薄{bao2}到厚排好呢？",
       "豆豆来排一排：|最薄{bao2}的放前面，最厚的放后面。一本比一本厚，排好啦！"});
  lesson.teach("从细到粗", "先找出最细的蜡烛，|再放粗一点的，|最粗的放在最后。",
               row({{candle({34, 260}), "最细"}, candle({80, 260}), {candle({140, 260}), "最粗"}}));
  lesson.teach("谁最重", "小狗比小鸡重，|小牛又比小狗重。所以小牛最重，小鸡最轻。",
               row({seesaw("dog", "baby-chick", {120, 80}), seesaw("cow", "dog", {190, 120})}));
  lesson.teach("从轻到重", "最轻的小鸡排在前面，|小狗排中间，|最重的小牛排在最后。",
               row({{picture("baby-chick", 90), "最轻"},
                    picture("dog", 160),
                    {picture("cow", 240), "最重"}}));
  lesson.teach(
      "从薄{bao2}到厚",
      "先放最薄{bao2}的，|再放厚一点的，|最后放最厚的。排好再看一遍，要一本比一本厚。",
      row({{thickBook({220, 34}), "最薄"}, thickBook({220, 90}), {thickBook({220, 160}), "最厚"}}));
});

const Level level20(20, [](Lesson& lesson) {
  // A rabbit beside them would be a fifth guest without a carrot.
  lesson.tell({Backdrop::Farm, "dog", matched("rabbit-face", 4, "carrot", 4),
               "小兔们来做客，每只{zhi1}要吃一根胡萝卜。豆豆准备的够不够呢？",
               "一只小兔对一根胡萝卜，|连一连，不多也不少，正好够！"});
  lesson.teach(
      "谁爱吃什么",
      "小兔、小猫和小狗饿了。|这里有胡萝卜、鱼和骨头。|小兔吃胡萝卜，小猫吃鱼，小狗啃骨头。",
      matched({"rabbit-face", "cat-face", "dog-face"}, {"carrot", "fish", "bone"}));
  lesson.teach("一个对一个",
               "这里有4把锁，|还有4把钥匙。|一把锁配一把钥匙，正好配完，就是一一对应。",
               matched("locked", 4, "key", 4));
  lesson.teach("正好配完吗", "有4碗饭，|可是只有3把勺子。|连一连，|有一碗没有勺子，没有正好配完。",
               matched("cooked-rice", 4, "spoon", 3).ring(4));
  lesson.teach("记一记",
               "小猴爱香蕉，小熊爱蜂蜜，松鼠爱栗子，|每个都有自己的一份。|一个对一个，不多也不少。",
               matched({"monkey-face", "bear", "chipmunk"}, {"banana", "honey-pot", "chestnut"}));
});

const Level level21(21, [](Lesson& lesson) {
  lesson.tell(
      {Backdrop::Beach, "seal",
       // The catches are counted in the closing, as it says them.
       replaced(once(looped(things("fish", 4, 2)) | looped(things("fish", 6, 3))),
                once(looped(things("fish", 4, 2), "4条") | looped(things("fish", 6, 3), "6条")))
           // The catch of six as counted, its number under it: the fourth thing put.
           .ring(4),
       "豆豆和海豹都捉到了小鱼。哪一边的鱼更多呢？", "|左边4条，右边6条。|6比4多，右边的鱼更多！"});
  lesson.teach("连一连，比多少",
               "上面是小猫，|下面是小鱼。|一个对一个连起来，|小猫有剩下的，小猫多，小鱼少。",
               matched("cat-face", 5, "fish", 3).ring({4, 5}));
  lesson.teach(
      "数一数，比多少", "这边有3只鱿鱼，|那边有6只。|数{shu3}数{shu4}时6在3的后面，6只多，3只少。",
      together((looped(things("squid", 3, 2), "3") | looped(things("squid", 6, 3), "6")).ring(2),
               afterCue(afterCue(once(cards({1, 2, 3, 4, 5, 6}).ring({3, 6}))))));
  lesson.teach(
      "大的不一定多",
      "西瓜很大，只有2块；|草莓很小，却有5颗。|比多少{shao3}，只{zhi3}看个数，草莓多。",
      (looped(lineUp({"watermelon", "watermelon"}), "2") | looped(things("strawberry", 5, 3), "5"))
          .ring(2));
  lesson.teach("记一记", "蝴蝶|和花比一比，|一个对一个。有剩下的就多，正好对完就是一样多。",
               matched("butterfly", 4, "tulip", 4));
});

/// The things in a row, and a finger that goes along them, one by one, in a step of its own.
Figure lookedAtInTurn(const std::vector<Item>& items) {
  Figure figure = lineUp(items);
  figure.next(Pace::Spoken);
  for (const Rect thing : std::vector<Rect>(figure.things())) {
    figure.pointAt(thing.centre());
  }
  return figure;
}

/// The things in a jumble; then those numbered `left`, counted from 0, go to one side and the
/// others to the other, each in the order they stood; then a loop goes round each lot.
Figure sortedInTwo(const std::vector<std::string>& names, const std::vector<int>& left) {
  constexpr double size = 120;
  constexpr double spacing = 30;
  constexpr double apart = 100;
  constexpr double loopMargin = 24;
  std::vector<Item> items;
  for (const std::string& name : names) {
    items.emplace_back(picture(name, size));
  }
  Figure figure = lineUp(items);
  const std::vector<Rect> things = figure.things();
  std::vector<int> marks;
  for (int mark = 0; mark <= figure.latest(); ++mark) {
    if (figure.marks().at(mark).isThing) {
      marks.push_back(mark);
    }
  }
  std::vector<std::vector<int>> lots(2);
  for (int index = 0; index < static_cast<int>(names.size()); ++index) {
    lots[std::ranges::find(left, index) != left.end() ? 0 : 1].push_back(index);
  }
  double width = apart - spacing;
  for (const Rect thing : things) {
    width += thing.width + spacing;
  }
  const Point middle = figure.box().centre();
  double x = middle.x - width / 2;
  figure.next();
  std::vector<Rect> loops;
  for (const std::vector<int>& lot : lots) {
    Rect loop;
    for (const int index : lot) {
      const Rect thing = things[index];
      const Point by{x - thing.x, middle.y - thing.centre().y};
      figure.send(marks[index], figure.marks().at(marks[index]).at + by);
      loop = loop.united(thing.moved(by));
      x += thing.width + spacing;
    }
    loops.push_back(loop.grown(loopMargin));
    x += apart - spacing;
  }
  figure.next();
  for (const Rect loop : loops) {
    figure.draw(Art().rect(loop, stroke(chalk::pale, 4), 50));
  }
  return figure;
}

const Level level36(36, [](Lesson& lesson) {
  lesson.tell({Backdrop::Shop, "bear",
               sortedInTwo({"candy", "bread", "lollipop", "croissant"}, {1, 3}),
               "小熊的面包和糖果混在了一起。豆豆怎样帮它收拾呢？",
               "豆豆来帮忙：|面包放一边，糖果放一边。|同一类的在一起，找起来真方便！"});
  lesson.teach(
      "按大小分", "把大的苹果放在一起，|小的苹果放在一起。把一样的放在一起，就叫分类。",
      looped(lineUp({"red-apple", "red-apple"}), "大的") | looped(things("red-apple", 3), "小的"));
  lesson.teach("按种类分", "这些样子不同，可都是面包。|这些甜甜的，都是糖果。",
               looped(lineUp({picture("bread", 110), picture("croissant", 110),
                              picture("baguette-bread", 110)}),
                      "面包") |
                   looped(lineUp({picture("candy", 110), picture("lollipop", 110)}), "糖果"));
  lesson.teach(
      "动物和植物", "会自己动、要吃东西的是动物。|长{zhang3}在土里的花草树木是植物。",
      looped(lineUp({picture("dog", 110), picture("bird", 110), picture("rabbit", 110)}), "动物") |
          looped(lineUp({picture("tulip", 110), picture("deciduous-tree", 110)}), "植物"));
  lesson.teach("记一记",
               "先听清要找哪一类，|再一个一个看。|要找动物，就把动物全挑出来，一个也不漏。",
               lookedAtInTurn({"cat", "sunflower", "turtle", "cactus", "duck"}).ring({1, 3, 5}));
});

/// The basket with the fruit heaped in it, the banana on top; then the banana is ringed, as the
/// one that does not belong; then it is taken out, to the monkey's side.
Figure outOfTheBasket() {
  constexpr double fruitSize = 100;
  constexpr Point toTheMonkey{300, 90};
  Figure figure;
  figure.put(picture("basket", 300), {});
  for (const Point at : {Point{-85, -45}, Point{0, -60}, Point{85, -45}}) {
    figure.put(picture("tangerine", fruitSize), at);
  }
  figure.put(picture("banana", fruitSize), {30, -95});
  const int banana = figure.latest();
  constexpr int bananaThing = 5;
  figure = figure.ring(bananaThing);
  // The ring goes with the banana, so that no empty ring is left on the basket.
  const int ring = figure.latest();
  figure.next().erase(ring);
  return figure.send(banana, toTheMonkey);
}

const Level level37(37, [](Lesson& lesson) {
  lesson.tell({Backdrop::Farm, "monkey", outOfTheBasket(),
               "这一筐只能装橘子。豆豆觉得不对劲，是谁混进来了呢？",
               "|香蕉不是橘子，|把它拿出来，送给小猴吧！"});
  lesson.teach("什么是集合",
               "把所有的橘子圈在一起，就是橘子的集合。|把小猪圈{quan1}在一起，就是小猪的集合。",
               looped(things("tangerine", 6, 3), "橘子的集合") |
                   looped(things("pig-face", 4, 2), "小猪的集合"));
  lesson.teach(
      "属于，不属于",
      "汽车、飞机和轮船，都属于交通工具。|小熊玩具不能带我们去别的地方，它不属于交通工具。",
      looped(lineUp({"automobile", "airplane", "ship"}), "交通工具") |
          lineUp({{"teddy-bear", "不属于"}}));
  lesson.teach("谁不属于", "这里应该都是小猪，|一个一个看。|这只{zhi1}是小羊，它不属于小猪的集合。",
               lookedAtInTurn({"pig", "pig", "ewe", "pig", "pig"}).ring(3));
  lesson.teach(
      "记一记",
      "先想想大家哪里一样：苹果、梨、葡萄和桃子都是水果。|"
      "再找不一样的：皮球不是水果，不属于这个集合。",
      looped(lineUp({"red-apple", "pear", "grapes", "peach"}), "水果") | lineUp({"soccer-ball"}));
});

}  // namespace
}  // namespace kit::lessons
