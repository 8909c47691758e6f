// Above and below, left and right, the compass, rows and routes.
#include "lessons/Lesson.h"
#include "lessons/figures/Everyday.h"

namespace kit::lessons {
namespace {

const std::vector<std::vector<std::string>> fruit{
    {"red-apple", "pear", "banana", "grapes"},
    {"strawberry", "lemon", "peach", "cherries"},
    {"watermelon", "pineapple", "melon", "kiwi-fruit"}};

Art named(const std::string& name, const std::string& word) {
  return picture(name, 130).add(lettering(word, 44), Point{0, 96});
}

/// A stone bridge over a stream, whose water runs under its arch.
Art bridge() {
  return Art()
      .path("M-230 90V-20H230V90H160Q150 10 0 10T-160 90Z", 0xD99B55)
      .rect({-160, 100, 320, 16}, colors::blue, 8);
}

Art table() {
  return Art().path("M-170 0H170M-140 0V140M140 0V140", stroke(0xD99B55, 20));
}

Art twoFloors() {
  return Art()
      .polygon({{-150, -130}, {0, -200}, {150, -130}}, colors::red)
      .rect({-125, -130, 250, 260}, colors::cream)
      .rect({-125, -6, 250, 12}, 0xD99B55);
}

/// A road with 豆豆 at its start; then, a step for each, a place beside the road with its word
/// beneath the road, and 豆豆 walking on past it as the step's words end, up to the last place,
/// where he stops in front of it.
Figure stopsOnTheWay(const std::vector<Item>& stops) {
  constexpr double spacing = 280;
  constexpr double road = 70;
  constexpr double wordBelow = 130;
  // How far short of the middle of the last place 豆豆 stops: at its left side, its door in sight.
  constexpr double atTheDoor = 105;
  const double end = spacing * (static_cast<double>(stops.size()) - 0.5);
  constexpr Point walkerAt{-spacing / 2, -20};
  Figure places;
  places.draw(Art().line({-spacing / 2, road}, {end + 60, road}, stroke(colors::sun, 18)));
  // 豆豆 walks in front of the places, so he is laid in after them.
  Figure walker;
  walker.draw(mascot(Mood::Resting, 150).centred().moved(walkerAt));
  double x = spacing / 2;
  for (std::size_t index = 0; index < stops.size(); ++index) {
    const Item& stop = stops[index];
    places.next()
        .put(stop.art.fitted({150, 150}).centred(), {x, -30})
        .write(stop.label, {x, road + wordBelow - 70}, 50);
    const bool last = index + 1 == stops.size();
    walker.next().send(0, {last ? x - atTheDoor : x + spacing / 2, walkerAt.y},
                       Figure::Moves::last);
    x += spacing;
  }
  return places.overlay(walker);
}

/// A map: the middle place, and one on each side of it, north first, with no word beside them;
/// a compass in its corner tells the sides; the edge of the map. One step.
Figure mapAround(const std::string& middle, const std::array<std::string, 4>& around) {
  constexpr Point spread{210, 140};
  constexpr double compass = 150;
  Figure figure;
  figure.draw(picture(middle, 110));
  for (int index = 0; index < 4; ++index) {
    const Point way = stepTo(static_cast<Direction>(index));
    figure.put(picture(around[index], 100), {way.x * spread.x, way.y * spread.y});
  }
  figure.draw(compassRose(compass).moved({spread.x * 1.75, -spread.y * 0.9}));
  // The map's edge, in chalk, so that a story lays it on a card of its own.
  return figure.draw(Art().rect(figure.box().grown(24), stroke(chalk::pale, 4), 20));
}

/// The animals face left, so the front is there.
Figure procession(const std::vector<Item>& walkers) {
  return once(Figure().draw(arrow({200, 0}, {-200, 0})) / lineUp(walkers));
}

/// The figure with an arrow from the back of one walker, where its tail is, to the one behind it.
/// `walker` counts the figure's marks, the procession's arrow first.
Figure tailTowards(Figure figure, int walker, int follower) {
  const Rect from = figure.marks().at(walker).box();
  const Rect to = figure.marks().at(follower).box();
  const double y = from.centre().y;
  return figure.draw(arrow({from.right() - 10, y}, {to.x + 10, y}, 30));
}

/// The things in a row, the first left of the landmark that comes second; then, above the
/// landmark, the child's own left hand raised, an arrow from it to the left, and 左 at the arrow's
/// end, over the first thing, which is ringed; then that thing goes over to 豆豆, on the left.
Figure leftOfLandmark(const std::vector<Item>& items) {
  constexpr double handSize = 130;
  constexpr double above = 90;
  constexpr double reach = 40;
  constexpr double wordSize = 60;
  const Figure row = lineUp(items);
  const Rect found = row.things().at(0);
  const Rect landmark = row.things().at(1);
  const double top = std::min(found.y, landmark.y);
  const Point hand{landmark.centre().x, top - above};
  const Point tip{found.centre().x + reach, hand.y};
  Figure figure = row.ring(1);
  const int ring = figure.latest();
  figure.draw(picture("raised-back-of-hand", handSize).mirrored().moved(hand))
      .draw(arrow(hand - Point{handSize * 0.5, 0}, tip))
      .write("左", tip - Point{reach + wordSize * 0.5, 0}, wordSize);
  // Then the thing found is taken, over to 豆豆 on the left.
  constexpr int first = 0;
  const Mark& taken = figure.marks().at(first);
  return figure.next().erase(ring).send(first, taken.at - Point{found.width, 0},
                                        Figure::Moves::last);
}

const Level level11(11, [](Lesson& lesson) {
  lesson.tell({Backdrop::Farm, "cat",
               // The kite hangs behind the leaves, its tail showing, so that it is to be found.
               once(placed({{picture("kite", 110), {84, -108}},
                            {picture("deciduous-tree", 380), {}},
                            {picture("soccer-ball", 80), {110, 140}}}))
                   .ring(1)
                   .ring(3),
               "豆豆的风筝不见了。小猫问：风筝在树上，还是在树下呢？",
               "抬起头，往上看，|风筝在树上！|皮球呢，在树下。"});
  lesson.teach("树上和树下", "这是一棵大树。|小鸟在高高的树上，|小兔在树底下。",
               placed({{picture("deciduous-tree", 360), {}},
                       {picture("bird", 100), {110, -100}, "上"},
                       {picture("rabbit", 110), {110, 120}, "下"}}));
  lesson.teach("楼上和楼下", "小房子有两层。|小猫住在楼上，|小狗住在楼下。",
               placed({{twoFloors(), {}},
                       {picture("cat", 110), {50, -28}, "   楼上"},
                       {picture("poodle", 110), {50, 106}, "   楼下"}}));
  lesson.teach("谁在桥下", "小河上有一座桥，|小马从桥上走，|小鸭从桥下游。|在桥下的是小鸭。",
               placed({{bridge().scaled(1.3), {}},
                       {picture("horse", 140), {0, -152}},
                       {picture("duck", 96), {0, 48}}})
                   .ring(3));
  lesson.teach("记一记", "看看这张桌子。|高的地方是上面，苹果在上面；|低的地方是下面，皮球在下面。",
               placed({{table(), {}},
                       {picture("red-apple", 110), {0, -128}, "上"},
                       {picture("soccer-ball", 90), {-20, 34}, "下"}}));
});

const Level level12(12, [](Lesson& lesson) {
  // All run to the left, as the turtle and the snail face, to the finish flag.
  // The friend faces the child, so that it is not taken for a fourth runner; the snail is the
  // smallest of the three.
  lesson.tell(
      {Backdrop::Meadow, "frog",
       // The flag is drawn, not put, as it is no runner to count.
       beside(
           Figure().draw(picture("chequered-flag", 130).standing()),
           lineUp({picture("rabbit", 150), picture("turtle", 130), picture("snail", 100)}).ring(1)),
       "赛跑开始啦！豆豆当裁判：跑在乌龟前面的是谁呢？",
       "乌龟的脸朝着小兔，|小兔在前面，蜗牛在后面！"});
  lesson.teach("前面和后面", "脸朝着的一边是前面，|背{bei4}对着的一边是后面。",
               Figure()
                   .put(picture("horse", 220), {})
                   .draw(arrow({-130, 0}, {-270, 0}))
                   .write("前", {-330, 0}, 68)
                   .next()
                   .draw(arrow({130, 0}, {270, 0}))
                   .write("后", {330, 0}, 68));
  lesson.teach("排队走", "大家朝着箭头的方向走。|小狗在小猪的前面，|小鸭在小猪的后面。",
               procession({{"dog", "前"}, "pig", {"duck", "后"}}).ring(1).ring(3));
  lesson.teach("谁在老虎后面", "先找到老虎，再看它的尾巴朝着谁。|小羊跟在老虎的后面。",
               once(tailTowards(procession({"horse", "tiger", "ewe"}).ring(2), 2, 3)).ring(3));
  lesson.teach("豆豆的前和后", "豆豆的脸朝着我们。|离我们近的花在他前面，|被他挡住的树在他后面。",
               Figure()
                   .put(picture("deciduous-tree", 250), {70, -70})
                   .put(mascot(Mood::Resting, 230).centred(), {})
                   .put(picture("tulip", 130), {-50, 100})
                   .next()
                   .write("前", {-180, 110}, 60)
                   .next()
                   .write("后", {240, -100}, 60));
});

const Level level13(13, [](Lesson& lesson) {
  lesson.tell({Backdrop::Meadow,
               "dog",
               leftOfLandmark({"wrapped-gift", picture("house", 220), "package"}),
               "小狗说：给你的礼物在房子的左边。豆豆该往哪边走呢？",
               "举起左手看一看，|左边是红丝带的礼物！|豆豆找到啦。",
               {},
               OpeningCard::none});
  lesson.teach("左手和右手", "把两只手举起来，这边是左手，|这边是右手。|很多小朋友用右手拿筷子。",
               row({{picture("raised-back-of-hand", 220).mirrored(), "左手"},
                    {picture("raised-back-of-hand", 220), "右手"},
                    {picture("chopsticks", 160), "筷子"}}));
  lesson.teach("左边和右边",
               "中间是一棵树。|左手这边是左边，有一只小兔；|右手这边是右边，有一只小猫。",
               placed({{picture("deciduous-tree", 260), {}},
                       {named("rabbit", "左"), {-270, 50}},
                       {named("cat", "右"), {270, 50}}}));
  lesson.teach("谁在小狗的右边", "先找到小狗，再举起你的右手。|右手这边是小猪，小猪在小狗的右边。",
               once(lineUp({"monkey-face", "dog-face", "pig-face"}).ring(2)).ring(3));
  lesson.teach("记一记", "分不清的时候，就举起小手。|左手这边是左，|右手这边是右。",
               // The child's own hands, as she holds them up: a mascot facing her would have its
               // left hand on her right.
               Figure()
                   .put(picture("raised-back-of-hand", 200).mirrored(), {-120, 0})
                   .put(picture("raised-back-of-hand", 200), {120, 0})
                   .next()
                   .draw(arrow({-250, 0}, {-410, 0}))
                   .write("左", {-470, 0}, 72)
                   .next()
                   .draw(arrow({250, 0}, {410, 0}))
                   .write("右", {470, 0}, 72));
});

/// The snail and its two ways into the shade; the snail creeps in under the mushroom's cap, beside
/// its stem, and the near one is ringed with the snail under it, so that the ring crosses neither.
Figure snailToShade() {
  // The tree is big, and the mushroom big enough for the snail to shelter under its cap. The
  // snail faces the way it goes, so that its head comes out from under the cap.
  Figure figure = distances(picture("snail", 80).mirrored(),
                            {{picture("mushroom", 200), 2}, {picture("deciduous-tree", 250), 6}});
  constexpr int snail = 0;
  constexpr int mushroom = 1;
  // Where the snail's middle comes, counted in its own lengths from the middle of the stem.
  constexpr double besideTheStem = 0.7;
  const Rect shade = figure.marks().at(mushroom).box();
  const Mark& creeping = figure.marks().at(snail);
  const Rect body = creeping.box();
  const Point to{shade.centre().x + body.width * besideTheStem, shade.bottom() - body.height / 2};
  const Rect arrived = body.moved(to - body.centre());
  figure.next().draw(Art().rect(shade.united(arrived).grown(11), stroke(colors::orange, 7), 24));
  return figure.send(snail, creeping.at + (to - body.centre()));
}

/// The desert's map; then an arrow goes up from the tent, to the north; then the water there is
/// ringed.
Figure northOfTheTent() {
  constexpr Point besideTheTent{62, -20};
  constexpr double gap = 10;
  constexpr double bend = -36;
  Figure map = mapAround("tent", {"droplet", "hut", "rock", "mountain"});
  const Rect water = map.things().front();
  map.next().draw(arrow(besideTheTent, {water.right() + gap, water.centre().y}, bend));
  return map.ring(1);
}

const Level level27(27, [](Lesson& lesson) {
  lesson.tell({Backdrop::Desert, "camel", northOfTheTent(),
               "地图上说，水源在帐篷的北面。豆豆该往哪里走呢？",
               "上北下南，左西右东。|帐篷的上面是北面，|北面就是水源，找到水啦！"});
  lesson.teach("四个方向",
               "早晨，太阳从东方升起。|在地图上，上面是北，下面是南，左面是西，右面是东。",
               // The sunrise stands on the compass's east side, and comes first.
               beside(afterCue(Figure().put(compassRose(320), {})), lineUp({{"sunrise", "东方"}})));
  lesson.teach("小猪的邻居", "小猪在中间。|北面是小猫，|南面是小狗，|西面是小兔，|东面是小猴。",
               neighbours("pig-face", {"cat-face", "dog-face", "rabbit-face", "monkey-face"}));
  lesson.teach("向东走4格", "向东就是往右，脚下这一格不算。|1，2，3，4，|宝石就在这里！",
               gridWalk(Direction::East, 4));
  lesson.teach("记一记", "看地图，先找到中间的学校，再念口诀：|上北，|下南，|左西，|右东。",
               beside(neighbours("school", {"hospital", "house", "fountain", "post-office"})
                          .overlay(Figure().draw(Art().rect(Rect::around({}, {140, 140}),
                                                            stroke(chalk::pale, 6), 24))),
                      afterCue(lines({"上北", "下南", "左西", "右东"}, 50))));
});

/// From the house, the near tree and the far mountain: the house is framed as where the ways
/// begin, and each goal is named near or far with its way.
Figure nearAndFar() {
  constexpr double below = 34;
  constexpr double size = 44;
  Figure figure = distances(picture("house", 150), {{"deciduous-tree", 1}, {"mountain", 8}});
  const Rect start = figure.marks().front().box();
  const std::vector<Rect> goals = figure.things();
  Figure named;
  named.draw(Art().rect(start.grown(12), stroke(chalk::pale, 5), 20));
  named.write("近", {goals[0].centre().x, goals[0].bottom() + below}, size);
  named.next().write("远", {goals[1].centre().x, goals[1].bottom() + below}, size);
  return figure.overlay(named);
}

const Level level28(28, [](Lesson& lesson) {
  lesson.tell({Backdrop::Farm, "frog", snailToShade(),
               "太阳好晒，蜗牛爬得慢。它想：去哪里躲太阳最近呢？",
               "到蘑菇的路短，到大树的路长{chang2}。|蘑菇近，快去蘑菇下面乘凉！"});
  // Not from 豆豆, who already stands beside the board.
  lesson.teach("近和远", "皮球离小兔很近，几步就到。|风筝离小兔很远，要走好久。",
               distances(picture("rabbit", 150), {{"soccer-ball", 2}, {"kite", 8}}));
  lesson.teach("数一数有几步", "到小猫那里要走6步，|到小狗那里只要3步。|步数少的近，小狗离小兔近。",
               distances(picture("rabbit", 150), {{"cat", 6}, {"poodle", 3}}).ring(2));
  lesson.teach("哪辆车离小猴远",
               "从小猴出发，到小汽车的路短，|到大客车的路长{chang2}。|大客车离小猴远。",
               distances(picture("monkey", 150), {{"automobile", 3}, {"bus", 7}}).ring(2));
  lesson.teach("记一记",
               "比远近，先看从谁那里出发。中间的路短，就是近；|中间的路长{chang2}，就是远。",
               nearAndFar());
});

/// A ticket with its seat printed on it, which the child reads off the ticket itself.
Item seatTicket(const std::string& seat) {
  constexpr Size ticket{340, 140};
  constexpr double stub = 70;
  constexpr Color paper = 0xFFD66B;
  const Rect face = Rect::around({}, ticket);
  Art art;
  art.rect(face, Style(paper).outlined(paper.darker(0.3), 4), 14);
  art.line({face.right() - stub, face.y + 10}, {face.right() - stub, face.bottom() - 10},
           stroke(paper.darker(0.3), 3).dashed(8));
  art.text("票", {face.right() - stub / 2, 0}, 44, colors::ink, Face::Bold);
  art.text(seat, {-stub / 2, 0}, 46, colors::ink, Face::Bold);
  return {art, {}, concat(numbersIn(seat).at(0), ' ', numbersIn(seat).at(1))};
}

const Level level44(44, [](Lesson& lesson) {
  lesson.tell({Backdrop::Classroom, "giraffe",
               lineUp({seatTicket("第3列第2行")}) / rowAndColumn({{"seat", "seat", "seat", "seat"},
                                                                  {"seat", "seat", "seat", "seat"},
                                                                  {"seat", "seat", "seat", "seat"}},
                                                                 2, 3, Finding::AtOnce),
               "豆豆的票上写着第3列第2行。他的座位在哪里呢？",
               "看看票上的字。|竖着找第3列，横着找第2行，交叉的地方就是豆豆的座位！"});
  lesson.teach("行和列",
               "东西排得{de0}整整齐齐。|竖着的一排叫列，从左往右数；|"
               "横着的一排叫行{hang2}，从上往下数。|苹果在第1列第1行。",
               rowAndColumn(fruit, 1, 1));
  lesson.teach("第3列第2行", "找第3列第2行的水果。|先找到第3列，|再找到第2行，|交叉的地方是桃子。",
               rowAndColumn(fruit, 2, 3));
  lesson.teach("地下的房间", "找地下2层的3号房间。|从地面往下数到第2层，|再从左往右找到3号。",
               cellar(2, 3));
  lesson.teach("记一记", "找位置要用两个数。|先找列，|再找行{hang2}，|第2列第3行，就是熊猫。",
               rowAndColumn({{"cat-face", "dog-face", "pig-face", "frog"},
                             {"bear", "rabbit-face", "fox", "lion"},
                             {"cow-face", "panda", "koala", "tiger-face"}},
                            3, 2));
});

/// A bus line of another colour, which goes to the school: one step.
Figure otherLine() {
  constexpr double stretch = 110;
  const std::vector<Point> road{
      {0, 0}, {stretch * 2, 0}, {stretch * 2, -stretch}, {stretch * 3, -stretch}};
  return Figure()
      .draw(Art().polyline(road, stroke(colors::green, 20)))
      .put(picture("school", 110), road.back() + Point{66, 0});
}

/// A bus under a sign in the colour of its line: one step.
Figure busOfLine(Color line) {
  constexpr double size = 150;
  constexpr Size sign{110, 34};
  return Figure()
      .put(picture("bus", size), {})
      .draw(Art().rect(Rect::around({0, -size * 0.32 - sign.height / 2}, sign), line,
                       sign.height / 2));
}

const Level level45(45, [](Lesson& lesson) {
  lesson.tell({Backdrop::Forest, "fox",
               route("RRUURR", "house-with-garden", colors::sun, RouteStart::Marked),
               "狐狸说：去我家的路要拐两个弯。豆豆走的这条路对不对呢？",
               "沿着路走，数一数：|1个弯，2个弯。正好拐两个弯，这条路是对的！"});
  lesson.teach("直路和弯路", "这条路直直的，不用拐弯。|这条路要换一次方向，|就是拐了1个弯。",
               once(route("RRRR", "school")) / route("RRRU", "house", colors::blue));
  lesson.teach("数一数拐了几个弯",
               "用手指沿着路走，每换一次方向就数{shu3}一下：|1，2，3，4，5。一共拐了5个弯。",
               route("RUURRDRRU", "school"));
  lesson.teach("按顺序走", "|豆豆先经过大树，|再经过喷泉，|最后到学校。看路线图，顺序不能乱。",
               stopsOnTheWay({{"deciduous-tree", "先"}, {"fountain", "再"}, {"school", "最后"}}));
  lesson.teach("记一记", "坐公交车，先认准这条线路的颜色。|从起点出发，顺着它拐4个弯，就到终点了。",
               // Another line runs elsewhere, so that the colour tells which one to take.
               beside(busOfLine(colors::purple),
                      together(otherLine(), route("RRDRRUR", "hospital", colors::purple,
                                                  RouteStart::BothEndsMarked))));
});

}  // namespace
}  // namespace kit::lessons
