// Flat shapes and solids.
#include "lessons/Lesson.h"
#include "lessons/figures/Geometry.h"

namespace kit::lessons {
namespace {

const Size small{130, 130};

Art disk(double diameter, Color color) {
  return oval({diameter, diameter}, color);
}

Art square(double side, Color color) {
  return filled(oblong({side, side}), color);
}

/// A mattress of that shape, seen from above, with a pillow at its head and the blanket's fold
/// across it, so that it reads as a bed and its outline as the shape. The pillow is a rounded
/// oblong, so that no bed but the oval one shows an oval.
Art bed(const Art& mattress) {
  const Rect box = mattress.bounds();
  const Point middle = box.centre();
  constexpr double pillowCorner = 8;
  const Size pillow{box.width * 0.44, box.height * 0.2};
  const Point pillowAt = middle + Point{0, -box.height * 0.26};
  const double foldY = middle.y + box.height * 0.06;
  const double foldReach = box.width * 0.4;
  return Art(mattress)
      .rect(Rect::around(pillowAt, pillow), Style(colors::white).outlined(colors::ink, 2),
            pillowCorner)
      .line({middle.x - foldReach, foldY}, {middle.x + foldReach, foldY}, stroke(colors::white, 5));
}

Art cube(double edge, Color color) {
  return Block::cube(edge).art(color);
}

Art cuboid(Size front, Color color) {
  return Block{front, 80}.art(color);
}

/// The shape with a dot on each of its corners, so that they can be seen and counted.
Art cornered(const Outline& outline, Color color) {
  constexpr double dot = 13;
  Art art = filled(outline, color);
  for (const Point corner : outline) {
    art.circle(corner, dot, chalk::pink);
  }
  return art;
}

/// The shape with its corners dotted and numbered, so that one more corner is seen to be counted.
Art countedCorners(const Outline& outline, Color color) {
  constexpr double dot = 20;
  Art art = filled(outline, color);
  for (int number = 1; const Point corner : outline) {
    art.circle(corner, dot, chalk::pink)
        .text(concat(number++), corner, 26, colors::ink, Face::Bold);
  }
  return art;
}

/// The same with its sides numbered outside them too, as a shape is said to have so many sides and
/// so many corners.
Art countedSidesAndCorners(const Outline& outline, Color color) {
  constexpr double outside = 30;
  constexpr double size = 32;
  Art art = countedCorners(outline, color);
  const auto count = outline.size();
  for (std::size_t index = 0; index < count; ++index) {
    const Point from = outline[index];
    const Point to = outline[(index + 1) % count];
    const Point along = (to - from) * (1 / (to - from).length());
    art.add(lettering(concat(index + 1), size, chalk::white),
            (from + to) * 0.5 + Point{along.y, -along.x} * outside);
  }
  return art;
}

/// A piece of cloth of that shape, with a seam stitched round inside its edge.
Art cloth(const Outline& outline, Color color) {
  constexpr double seamInset = 0.8;
  Point middle;
  for (const Point corner : outline) {
    middle = middle + corner * (1.0 / static_cast<double>(outline.size()));
  }
  Outline seam;
  for (const Point corner : outline) {
    seam.push_back(middle + (corner - middle) * seamInset);
  }
  return filled(outline, color).polygon(seam, stroke(chalk::white, 3).dashed(9));
}

Art roundCloth(double diameter, Color color) {
  constexpr double seamInset = 0.8;
  const double seam = diameter / 2 * seamInset;
  return disk(diameter, color).ellipse({}, {seam, seam}, stroke(chalk::white, 3).dashed(9));
}

/// A tin of biscuits, with biscuits painted on its front and a lid round its top.
Art biscuitTin(Size front, Color color) {
  constexpr double depth = 80;
  constexpr double lid = 0.16;
  const Block tin{front, depth};
  return tin.art(color)
      .line(tin.onFront(0, lid), tin.onFront(1, lid), stroke(color.darker(0.3), 4))
      .add(picture("cookie", front.height * 0.5), tin.onFront(0.3, 0.6))
      .add(picture("cookie", front.height * 0.5), tin.onFront(0.7, 0.6));
}

constexpr Color wood = 0xB5773E;
constexpr Color wall = 0xF3D9A4;
constexpr Color tyre = 0x5B5F6B;
constexpr Color stone = 0xC9B79C;
constexpr Color roof = colors::red;
/// The outline of a part that is missing: no wider than the outline of the piece that fills it,
/// so that none of it shows once the piece is in place.
Style gap() {
  return stroke(0x8A7A66, 3).dashed(10);
}

/// Where the shapes to choose from stand: in a row on the scene's ground to its right, in a row
/// under it, which keeps a long low scene such as a train large, or one over the other to its right
/// on the same ground, which keeps a narrow one large.
enum class Offered { inRowBeside, inRowUnder, inColumnBeside };

/// The scene, which lacks a part whose middle is at `slot`, with the shapes to choose from beside
/// or under it, as `offered` says; the right one moves into its place. The choices wear one
/// colour, so that only their shape tells which is right. Given `away`, the scene, made whole,
/// then goes off by that much as the step's words end, as a boat sails once it has its sail.
Figure fitInto(const Art& scene, Point slot, const std::vector<Art>& choices, int right,
               std::optional<Point> away = {}, Offered offered = Offered::inRowBeside) {
  constexpr double spacing = 60;
  const Rect box = scene.bounds();
  Figure figure;
  figure.draw(scene);
  double rowWidth = -spacing;
  double widest = 0;
  double tallest = 0;
  for (const Art& choice : choices) {
    rowWidth += choice.bounds().width + spacing;
    widest = std::max(widest, choice.bounds().width);
    tallest = std::max(tallest, choice.bounds().height);
  }
  double x =
      offered == Offered::inRowUnder ? box.centre().x - rowWidth / 2 : box.right() + spacing * 2;
  // Closer one over the other than side by side, so that the column stays no taller than it must.
  constexpr double stacking = 36;
  double columnHeight = -stacking;
  for (const Art& choice : choices) {
    columnHeight += choice.bounds().height + stacking;
  }
  // The column stands on the scene's ground, as the scene does, on a board of its own: doors or
  // roofs one over the other with nothing behind them would hang in the sky. Choices with chalk
  // on them, as the cloths' seams, have the story's card behind them already.
  double y = box.bottom() - columnHeight;
  const bool onCard =
      std::ranges::any_of(choices, [](const Art& choice) { return inInk(choice).has_value(); });
  if (offered == Offered::inColumnBeside && !onCard) {
    constexpr double boardMargin = 20;
    constexpr double boardCorner = 26;
    figure.draw(
        panel(Rect{x, y, widest, columnHeight}.grown(boardMargin), colors::cream, boardCorner));
  }
  const double ground =
      offered == Offered::inRowUnder ? box.bottom() + spacing + tallest : box.bottom();
  int moving = 0;
  for (int index = 0; const Art& choice : choices) {
    const Rect size = choice.bounds();
    if (offered == Offered::inColumnBeside) {
      figure.put(choice, {x + widest / 2 - size.centre().x, y - size.y});
      y += size.height + stacking;
    } else {
      figure.put(choice, {x - size.x, ground - size.bottom()});
      x += size.width + spacing;
    }
    moving = index++ == right ? figure.latest() : moving;
  }
  figure.next().send(moving, slot);
  if (away) {
    constexpr int whole = 0;
    figure.next()
        .send(whole, figure.marks().at(whole).at + *away, Figure::Moves::last)
        .send(moving, slot + *away, Figure::Moves::last);
  }
  return figure;
}

/// Two steps of blocks, the upper one missing at the origin, where its outline is dashed.
Art stepsWithoutTop(double edge) {
  const Block shape = Block::cube(edge);
  const Art block = shape.art(colors::blue);
  const std::vector<Point> outline{shape.onFront(0, 1), shape.onFront(0, 0), shape.onTop(0, 1),
                                   shape.onTop(1, 1),   shape.onSide(1, 1),  shape.onFront(1, 1)};
  return Art().add(block, Point{-edge, edge}).add(block, Point{0, edge}).polygon(outline, gap());
}

/// An engine with no carriage behind it; the carriage's place, its outline dashed, is at the
/// origin, over the two wheels it will stand on, which stand on the engine's rails. The engine
/// faces left, away from its carriage, as it does in the picture set.
Art engineAlone(const Block& carriage) {
  constexpr double wheel = 22;
  const Art engine = picture("locomotive", 300);
  const Rect place = carriage.art(colors::red).bounds();
  const Rect body = engine.bounds();
  const std::vector<Point> outline{carriage.onFront(0, 1), carriage.onFront(0, 0),
                                   carriage.onTop(0, 1),   carriage.onTop(1, 1),
                                   carriage.onSide(1, 1),  carriage.onFront(1, 1)};
  Art scene;
  scene.add(engine, Point{place.x - 12 - body.right(), place.bottom() + wheel - body.bottom()});
  // Under the front face only, as the carriage is drawn with its depth going back to the right.
  for (const double along : {0.22, 0.78}) {
    const Point hub = carriage.onFront(along, 1);
    scene.circle(hub, wheel, tyre).circle(hub, wheel * 0.4, stone);
  }
  return scene.polygon(outline, gap());
}

/// A boat with a bare mast; the sail's place is at the origin.
Art boat() {
  return Art()
      .rect({-5, -110, 10, 175}, wood.darker(0.2))
      .polygon({{-150, 60}, {150, 60}, {110, 120}, {-110, 120}}, wood);
}

/// A car with its front wheel; the rear wheel's place is at the origin.
Art carWithoutWheel() {
  return Art()
      .rect({-300, -160, 240, 90}, colors::blue.lighter(), 24)
      .rect({-410, -90, 450, 90}, colors::blue, 20)
      .add(disk(140, tyre), Point{-330, 0})
      .circle({}, 70, gap());
}

/// A path of stones with one missing at the origin.
Art pathWithGap() {
  constexpr double tile = 135;
  constexpr double pitch = 150;
  constexpr Color earth = 0xE4D3AE;
  Art art;
  // The bricks lie in a strip of trodden earth, so that the path reads as a path and the bricks
  // to choose from, off it, as loose ones.
  art.rect(Rect::around({}, {pitch * 2 + tile + 30, tile + 30}), earth, 20);
  for (const double x : {-pitch, pitch}) {
    art.rect(Rect::around({x, 0}, {tile, tile}), Style(stone).outlined(stone.darker(0.25), 4));
  }
  return art.rect(Rect::around({}, {tile, tile}), gap());
}

/// A house without its door, whose place is at the origin.
Art houseWithoutDoor() {
  return Art()
      .polygon({{-240, -205}, {0, -335}, {240, -205}}, roof)
      .rect({-200, -205, 400, 320}, wall)
      .rect(Rect::around({}, {120, 230}), Style(wall.darker(0.15)).outlined(0x8A7A66, 4));
}

/// A house without its roof, whose place is at the origin.
Art houseWithoutRoof() {
  return Art()
      .polygon(trapezoid(110, 220, 120), gap())
      .rect({-100, 60, 200, 160}, wall)
      .rect({-25, 130, 50, 90}, wood);
}

/// A finger that goes once round a circle of that radius about the origin, as the voice speaks.
Figure tracedRound(double radius) {
  constexpr int stops = 12;
  // The finger's tip is below the middle of its picture, which `pointAt` sets up and to the right.
  constexpr Point tip{28, 0};
  Figure figure(Pace::Spoken);
  for (int stop = 0; stop < stops; ++stop) {
    const double turn = std::numbers::pi * 2 * stop / stops - std::numbers::pi / 2;
    figure.pointAt(Point{std::cos(turn), std::sin(turn)} * radius - tip);
  }
  return figure;
}

const Level level6(6, [](Lesson& lesson) {
  // By a pond: the sea's far boat has a sail of its own already.
  lesson.tell({Backdrop::Pond, "frog",
               fitInto(boat(), {0, -30},
                       {roundCloth(130, colors::blue), cloth(triangle({150, 150}), colors::blue),
                        cloth(oblong({130, 130}), colors::blue)},
                       1, Point{-150, -60}, Offered::inColumnBeside),
               "小船需要一面三角形的帆。豆豆该选哪一块布呢？",
               "有3条边、3个角的，|就是三角形！装上帆，|小船就能出发啦。"});
  lesson.teach("找找三角形", "三角尺、|小旗子、|一块比萨，|它们的样子都像三角形。",
               row({"triangular-ruler",
                    "triangular-flag",
                    "pizza",
                    {filled(triangle({170, 150}), colors::orange), "三角形"}}));
  lesson.teach("3条边，3个角", "数一数直直的边：|1，2，3。再数尖尖的角：|1，2，3。",
               sidesAndCorners(triangle({320, 260}), colors::blue));
  lesson.teach("哪个是三角形", "圆圆的没有角，方方的多了一个角。|这个有3条边、3个角，它是三角形。",
               lineUp({disk(160, colors::red), countedCorners(oblong({150, 150}), colors::purple),
                       countedSidesAndCorners(triangle({190, 160}, -1), colors::green)})
                   .ring(3));
  lesson.teach("记一记", "高的、|扁的、|倒{dao4}过来的，只要有3条边、3个角，都是三角形。",
               row({filled(triangle({130, 230}), colors::red),
                    filled(triangle({270, 110}, 0.5), colors::sun),
                    filled(triangle({190, 170}), colors::blue).turned(180)}));
});

const Level level7(7, [](Lesson& lesson) {
  lesson.tell(
      {Backdrop::Street, "dog",
       fitInto(carWithoutWheel(), {},
               {square(130, tyre), filled(triangle(small), tyre), disk(140, tyre)}, 2,
               Point{-110, 0}),
       "小车少了一个轮子。豆豆想：哪种形状才能滚起来呢？",
       "圆形没有角，|能骨{gu1}碌{lu1}骨{gu1}碌{lu1}地{de0}滚。装上它，|小车就能跑起来啦！"});
  lesson.teach("找找圆形", "车轮、|饼干、|十五的月亮，|它们的样子都是圆形。",
               row({"wheel", "cookie", "full-moon", {disk(150, colors::orange), "圆形"}}));
  lesson.teach(
      "圆形没有角",
      "圆形的边是弯弯的，摸一圈，一个角也没有。|横着量{liang2}，竖着量{liang2}，都一样长。",
      folds(disk(280, colors::blue), {90, 0}, Reach::edgeToEdge).overlay(tracedRound(140)));
  lesson.teach("哪个是圆形", "三角形和正方形都有尖尖的角。|这个圆溜溜的，没有角，它是圆形。",
               lineUp({cornered(triangle({180, 160}), colors::green), disk(165, colors::red),
                       cornered(oblong({150, 150}), colors::purple)})
                   .ring(2));
  lesson.teach("记一记", "大的圆，|小的圆，|颜色不一样，都是圆形。圆溜溜，没有角，滚来滚去真好玩。",
               row({disk(250, colors::sun), disk(100, colors::red), disk(170, colors::purple)}));
});

const Level level8(8, [](Lesson& lesson) {
  // The room's window is square too.
  lesson.tell({Backdrop::Meadow, "koala",
               fitInto(pathWithGap(), {},
                       {filled(triangle(small), stone), square(135, stone), disk(135, stone)}, 1,
                       {}, Offered::inColumnBeside),
               "小路上缺了一块正方形的砖。豆豆该用哪一块补上呢？",
               "边都一样长，方方正正的，|就是它！小路补好啦。"});
  lesson.teach("找找正方形", "窗户、|画框，|它们方方正正的，都像正方形。",
               row({"window", "framed-picture", {square(140, colors::orange), "正方形"}}));
  lesson.teach("4条边，4个角", "正方形的边一样长：|1，2，3，4。角也一样大：|1，2，3，4。",
               sidesAndCorners(oblong({240, 240}), colors::blue));
  lesson.teach("哪个是正方形",
               "这几个都有4条边，再看看边是不是一样长。|只有它的4条边一样长，它是正方形。",
               lineUp({{sidesByLength(oblong({240, 110}), colors::green), "4条边"},
                       {sidesByLength(oblong({160, 160}), colors::red), "4条边"},
                       {sidesByLength(trapezoid(90, 210, 130), colors::purple), "4条边"}})
                   .ring(2));
  lesson.teach("记一记",
               "大的，|小的，|转{zhuan4}一转{zhuan4}，还是正方形。边都一样长，角都方方正正。",
               row({square(220, colors::sun), square(100, colors::red),
                    square(150, colors::blue).turned(20)}));
});

const Level level22(22, [](Lesson& lesson) {
  // The foot of the door, which the bear walks in at.
  constexpr Point doorstep{0, 115};
  lesson.tell({Backdrop::Meadow, "bear",
               fitInto(houseWithoutDoor(), {},
                       {square(130, wood), disk(130, wood), filled(oblong({120, 230}), wood)}, 2,
                       {}, Offered::inColumnBeside),
               "小熊的新房子要装一扇长方形的门。豆豆该选哪一扇呢？",
               "两条边长{chang2}，两条边短，|这扇就是长方形！小熊可以进屋啦。",
               Errand{.to = doorstep, .height = 180, .goesIn = true}});
  lesson.teach("找找长方形", "大门、|信封、|手机，|它们的样子都像长方形。",
               row({"door",
                    "envelope",
                    "mobile-phone",
                    {filled(oblong({230, 120}), colors::orange), "长方形"}}));
  lesson.teach("4条边，4个角",
               "长方形有两条长{chang2}边、两条短边：|1，2，3，4。还有4个方方的角：|1，2，3，4。",
               sidesAndCorners(oblong({420, 210}), colors::blue));
  lesson.teach("哪个是长方形",
               "正方形的边都一样长。|这一个上下两条长{chang2}，左右两条短，它是长方形。",
               lineUp({sidesByLength(oblong({150, 150}), colors::purple),
                       filled(triangle({170, 150}), colors::green),
                       sidesByLength(oblong({290, 140}), colors::red)})
                   .ring(3));
  lesson.teach("记一记", "横着放，|竖着放，都是长方形。面对面的边一样长，角都方方正正。",
               row({sidesByLength(oblong({320, 150}), colors::sun),
                    sidesByLength(oblong({130, 270}), colors::blue)}));
});

const Level level23(23, [](Lesson& lesson) {
  const Figure beds = lineUp({bed(disk(125, colors::blue)), bed(oval({220, 120}, colors::blue)),
                              bed(square(120, colors::blue))});
  // The turtle climbs onto the oval bed, below its pillow.
  const Rect ovalBed = beds.things().at(1);
  lesson.tell(
      {Backdrop::Room, "turtle", beds.ring(2), "小乌龟想要一张椭圆形的床。豆豆该搬哪一张呢？",
       "像鸡蛋一样，长{chang2}长{chang2}的、圆圆的，|就是它！小乌龟今晚能睡个好觉{jiao4}啦。",
       Errand{.to = {ovalBed.centre().x, ovalBed.bottom() - 8}, .height = 100}});
  lesson.teach("找找椭圆形", "鸡蛋、|芒果，|它们长{chang2}长{chang2}的、圆圆的，样子像椭圆形。",
               row({"egg", "mango", {oval({230, 135}, colors::orange), "椭圆形"}}));
  lesson.teach("和圆形比一比",
               "圆形，|横着竖着一样长。|椭圆形像压扁的圆，|横着长{chang2}，竖着短。",
               folds(disk(220, colors::blue), {90, 0}, Reach::edgeToEdge) |
                   folds(oval({360, 190}, colors::red), {90, 0}, Reach::edgeToEdge));
  lesson.teach("哪个是椭圆形", "长方形有角，圆形不扁。|这个没有角，又是扁扁的，它是椭圆形。",
               lineUp({filled(oblong({230, 125}), colors::green), disk(150, colors::sun),
                       oval({260, 140}, colors::purple)})
                   .ring(3));
  lesson.teach("记一记",
               "躺着、|站着、|斜着，都是椭圆形。没有角，弯弯的边，长{chang2}长{chang2}的、圆圆的。",
               row({oval({260, 140}, colors::sun), oval({130, 240}, colors::red),
                    oval({230, 120}, colors::blue).turned(-35)}));
});

const Level level24(24, [](Lesson& lesson) {
  lesson.tell({Backdrop::Farm, "horse",
               fitInto(houseWithoutRoof(), {},
                       {square(120, roof), filled(trapezoid(110, 220, 120), roof),
                        filled(triangle(small), roof)},
                       1, {}, Offered::inColumnBeside),
               "小马想盖一个梯形的屋顶。豆豆该选哪一块呢？",
               "上边短，下边长{chang2}，两边像滑梯，|就是它！屋顶盖好啦。"});
  lesson.teach("找找梯形", "从旁边看，水桶一头宽，一头窄。|像这样的形状，|叫作梯形。",
               row({"bucket",
                    filled(trapezoid(170, 110, 140), colors::blue),
                    {filled(trapezoid(120, 240, 140), colors::orange), "梯形"}}));
  lesson.teach(
      "4条边，4个角",
      "梯形上下两条边平平的，一短一长{chang2}，一共4条边：|1，2，3，4。还有4个角：|1，2，3，4。",
      sidesAndCorners(trapezoid(210, 440, 210), colors::blue));
  lesson.teach("哪个是梯形",
               "长方形上下一样长，三角形上面是尖的。|这个上下都平，一短一长{chang2}，它是梯形。",
               lineUp({sidesByLength(oblong({230, 130}), colors::green),
                       sidesByLength(trapezoid(120, 250, 140), colors::red),
                       filled(triangle({170, 150}), colors::purple)})
                   .ring(2));
  lesson.teach("记一记",
               "矮的、|高的、|倒{dao4}过来的，都是梯形。上下平平不一样长，斜斜的边像滑梯。",
               row({filled(trapezoid(160, 280, 100), colors::sun),
                    filled(trapezoid(80, 170, 230), colors::red),
                    filled(trapezoid(250, 120, 150), colors::blue)}));
});

const Level level38(38, [](Lesson& lesson) {
  lesson.tell({Backdrop::Snow, "polar-bear",
               fitInto(stepsWithoutTop(120), {},
                       {sphere(140, colors::blue), cube(120, colors::blue),
                        cylinder({110, 160}, colors::blue)},
                       1, {}, Offered::inRowBeside),
               "北极熊要用正方体的积木搭台阶。豆豆该递给它哪一块呢？",
               "每个面都是正方形，|这块就是正方体！台阶搭得{de0}稳稳的。"});
  lesson.teach("找找正方体", "冰块、|骰{tou2}子，|它们四四方方的，都是正方体。",
               row({{"ice", "冰块"}, {"game-die", "骰子"}, {cube(130, colors::orange), "正方体"}}));
  lesson.teach("6个面",
               "正方体有6个面：|前面，后面，上面，下面，左面，右面。每个面都是一样大的正方形。",
               sixFaces(Block::cube(180), colors::blue));
  lesson.teach("哪个是正方体",
               "球是圆的，那个盒子是长{chang2}长{chang2}的。|这一个每条边都一样长，它是正方体。",
               lineUp({sphere(160, colors::red), cuboid({250, 100}, colors::green),
                       cube(140, colors::purple)})
                   .ring(3));
  lesson.teach(
      "记一记",
      "正方形是平平的一片。|正方体是实实在在的一块，每个面都是一样大的正方形，怎么放都很稳。",
      row({{square(180, colors::blue), "正方形"}, {cube(180, colors::blue), "正方体"}}));
});

const Level level39(39, [](Lesson& lesson) {
  const Block carriage{{180, 90}, 80};
  lesson.tell({Backdrop::Street, "elephant",
               fitInto(engineAlone(carriage), {},
                       {cube(90, colors::red), sphere(110, colors::red), carriage.art(colors::red)},
                       2, {}, Offered::inRowUnder),
               "小火车少了一节长方体的车厢。豆豆该挂上哪一个呢？",
               "长{chang2}长{chang2}方方，面都是平平的，|这个就是长方体！车厢挂好啦。"});
  lesson.teach("找找长方体", "砖头、|饼干盒，|它们长{chang2}长{chang2}方方的，都是长方体。",
               row({{cuboid({170, 56}, colors::red), "砖头"},
                    {biscuitTin({190, 110}, colors::blue), "饼干盒"},
                    {cuboid({230, 100}, colors::orange), "长方体"}}));
  lesson.teach("6个面",
               "长方体也有6个面：|前面，后面，上面，下面，左面，右面。面对面的两个一样大。",
               sixFaces(Block{{290, 150}, 110}, colors::blue));
  lesson.teach("哪个是长方体",
               "正方体的边都一样长，圆柱会滚。|这一个有长{chang2}边也有短边，它是长方体。",
               lineUp({cube(130, colors::green), cuboid({270, 110}, colors::red),
                       cylinder({120, 180}, colors::purple)})
                   .ring(2));
  lesson.teach("记一记", "躺着放，|站着放，都是长方体。它的面都是平平的，能找到长方形的面。",
               row({cuboid({320, 110}, colors::orange), cuboid({110, 260}, colors::blue)}));
});

/// The things; then the one numbered `ball`, counted from 1, rolls off to the friend on the right.
Figure rolledTo(Figure things, int ball) {
  constexpr Point toTheFriend{240, 0};
  int count = 0;
  const auto& marks = things.marks();
  const auto rolling = std::ranges::find_if(
      marks, [&](const Mark& mark) { return mark.isThing && ++count == ball; });
  const int mark = static_cast<int>(rolling - marks.begin());
  const Point to = rolling->at + toTheFriend;
  return things.next().send(mark, to);
}

/// A cylinder, a ball and a cube, with the cylinder's two flat ends outlined and the cube's
/// corners dotted: one step.
Figure flatAndCornered() {
  constexpr Size tube{130, 190};
  constexpr double edge = 130;
  // How far the cylinder's ends bulge, and how far the cube's back lies behind its front, as the
  // solids are drawn.
  constexpr double bulgeShare = 0.3;
  constexpr Point receding{0.354, -0.354};
  Figure figure =
      lineUp({cylinder(tube, colors::green), sphere(180, colors::red), cube(edge, colors::purple)});
  const std::vector<Rect> solids = figure.things();
  const Rect can = solids.front();
  const Size end{tube.width / 2, tube.width / 2 * bulgeShare};
  for (const double y : {can.y + end.height, can.bottom() - end.height}) {
    figure.draw(Art().ellipse({can.centre().x, y}, end, stroke(chalk::white, 5)));
  }
  const Rect box = solids.back();
  const Point front{box.x, box.bottom() - edge};
  const Point back = receding * edge;
  for (const Point corner : {Point{0, 0}, Point{edge, 0}, Point{0, edge}, Point{edge, edge}, back,
                             back + Point{edge, 0}, back + Point{edge, edge}}) {
    figure.draw(Art().circle(front + corner, 8, chalk::pink));
  }
  return figure;
}

/// A ball with arrows pointing out from it every way; as they come, it rolls to the right, across
/// to the left, up to the right and back to the middle, a different way each time.
Figure rollingEveryWay(const Art& ball) {
  constexpr double roll = 130;
  constexpr Point upRight{100, -80};
  Figure figure;
  figure.put(ball, {});
  const int rolling = figure.latest();
  return figure.next()
      .draw(arrow({140, 0}, {300, 0}))
      .draw(arrow({-140, 0}, {-300, 0}))
      .draw(arrow({110, -90}, {220, -160}))
      .draw(arrow({-110, 90}, {-220, 160}))
      .send(rolling, {roll, 0})
      .send(rolling, {-roll, 0})
      .send(rolling, upRight)
      .send(rolling, {});
}

const Level level40(40, [](Lesson& lesson) {
  lesson.tell({Backdrop::Meadow, "lion",
               rolledTo(lineUp({cube(110, colors::blue), cone({130, 160}, colors::blue),
                                sphere(145, colors::blue)}),
                        3),
               "小狮子想找一个往哪边都能滚的玩具。豆豆该选哪个呢？",
               "从哪边看都是圆的，|这就是球！大家一起踢球吧。"});
  lesson.teach("找找球", "足球、|篮球、|地球，|它们圆鼓鼓的，都是球。",
               row({{"soccer-ball", "足球"},
                    {"basketball", "篮球"},
                    {"globe-showing-asia-australia", "地球"},
                    {sphere(150, colors::orange), "球"}}));
  lesson.teach("到处都能滚", "球没有角，也没有平平的面。|轻轻一推，往哪边都能滚。",
               rollingEveryWay(sphere(220, colors::blue)));
  lesson.teach("哪个是球", "圆柱的两头是平的，正方体有角。|这一个到处都是圆的，它是球。",
               flatAndCornered().ring(2));
  lesson.teach("记一记", "圆形是平平的一片。|球是鼓鼓的，能抱在手里，从哪边看都是圆的。",
               row({{disk(220, colors::green), "圆形"}, {sphere(220, colors::green), "球"}}));
});

}  // namespace
}  // namespace kit::lessons
