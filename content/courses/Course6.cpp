// Course 6, triangles: things after a drawing on the blackboard, leaves and cakes.
#include <numbers>

#include "courses/Cast.h"
#include "courses/Numerals.h"
#include "courses/Practice.h"
#include "facts/module_Math/GamemodelUI/courses/course6/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course6::wording;

using enum Figure;

/// The chalk draws a triangle side by side and counts its sides.
Timeline blackboard() {
  constexpr Rect slate{470, 146, 570, 264};
  constexpr Point corners[] = {{755, 180}, {640, 350}, {870, 350}};
  constexpr int sideLength = 16;
  // Works out at 60: the sides start at frames 4, 20 and 36, the last is finished at 52, and 8
  // frames follow before the label. The clip is made one frame longer, so that there is a frame
  // after `stop`.
  constexpr int stop = 4 + 3 * sideLength + 8;
  Timeline clip(stop + 1);
  clip.add(Art().rect(slate, Style(colors::blackboard).outlined(0xD99B55, 14), 16));
  for (int side = 0; side < 3; ++side) {
    const Point from = corners[side];
    // The modulo closes the figure: side 2 runs from corner 2 back to corner 0, which makes
    // `along` (-115, -170).
    const Point along = corners[(side + 1) % 3] - from;
    const double angle = std::atan2(along.y, along.x) * 180 / std::numbers::pi;
    const int start = 4 + side * sideLength;
    // Drawn flat from the origin at full length, then placed, turned and stretched by the keys.
    // The x scale alone grows, from 0.01 to 1, so the line lengthens out of `from` without getting
    // thicker. For side 1 `along` is (230, 0) and the angle 0.
    clip.add(Art().line({}, {along.length(), 0}, stroke(colors::white, 9)))
        .from(start)
        .key(start, {from, 0.01, 1, angle})
        .key(start + sideLength, {from, 1, 1, angle}, Ease::Linear);
    // The chalk moves over the same frames and at the same linear pace as the line grows, which
    // keeps it at the line's end. A different range or easing here would part the two.
    clip.add(Art().line({4, -4}, {34, -34}, stroke(colors::sun, 14)), from)
        .during(start, start + sideLength)
        .moveBy(start, start + sideLength, along, Ease::Linear);
    // Bare numerals beside the sides would read as their lengths.
    clip.add(countBadge(side + 1).scaled(0.8), from + along * 0.5).popIn(start + sideLength - 4);
  }
  // It must not stop by itself: each later round runs on through frame 1.
  return clip.label("stop", stop);
}

// Three triangles share the tip at (0, -96) and are painted largest first. Their bases at 84, 68
// and 54 leave bands 16 and 14 deep along the bottom; in another order the larger ones would hide
// the smaller.
Art melonSlice() {
  Art art =
      Art()
          .polygon({{0, -96}, {-98, 84}, {98, 84}}, Style(0x3FA55A).outlined(0x3FA55A, 10))
          .polygon({{0, -96}, {-90, 68}, {90, 68}}, Style(0xE9F9BC).outlined(0xE9F9BC, 10))
          .polygon({{0, -96}, {-82, 54}, {82, 54}}, Style(colors::red).outlined(colors::red, 10));
  for (const Point seed : {Point{0, -30}, Point{-26, 14}, Point{26, 14}, Point{0, 34}}) {
    art.ellipse(seed, {5, 8}, colors::ink);
  }
  return art;
}

Art roadSign() {
  return figure(Triangle, 180, Style(colors::sun).outlined(colors::ink, 12))
      .add(picture("bicycle", 92), Point{0, 4});
}

// The first round is an empty `Scene`, so the blackboard plays there without choices. The four
// question rounds hold one triangle each, at places 1, 2, 3 and 2, so that its place does not tell
// the answer.
PracticeMovie blackboardThings() {
  constexpr Rect shelf{300, 450, 910, 300};
  const auto thing = [](Figure shape, const char* name) {
    return Shaped{shape, picture(name, 230)};
  };
  const auto scene = [&](const std::vector<Shaped>& things) {
    return pickShape(Triangle, things, Display::Cards, shelf);
  };
  PracticeMovie movie(indoors(0xE4F4E4, 0xE8C895), wording::practiceA);
  movie.add("blackboard", blackboard());
  return movie.scenes(
      {Scene(),
       scene({{Triangle, melonSlice()}, thing(Circle, "doughnut"), thing(Square, "waffle")}),
       scene({thing(Rectangle, "straight-ruler"), thing(Triangle, "triangular-ruler"),
              thing(Circle, "basketball")}),
       scene({thing(Circle, "no-entry"), thing(Square, "p-button"), {Triangle, roadSign()}}),
       scene({thing(Circle, "cookie"), thing(Triangle, "triangular-flag"),
              thing(Rectangle, "door")})},
      Feedback::AtTop, "btns");
}

// The stem is painted before the blade, which covers its upper part; the veins come last. An oval
// is turned a quarter and its midrib ends at 90, where the others end at 80. On a heart the midrib
// starts at -30 instead of -64, because that outline dips at the top.
Art leaf(Figure shape, Color color) {
  const Style vein = stroke(color.darker(0.25), 6);
  const double foot = shape == Oval ? 60 : 50;
  const Art blade = figure(shape, 190, Style(color).outlined(color.darker(0.25), 6));
  return Art()
      .line({}, {0, 150}, stroke(color.darker(0.3), 11))
      .add(shape == Oval ? blade.turned(90) : blade)
      .line({0, shape == Heart ? -30 : -64}, {0, foot + 30}, vein)
      .polyline({{-26, -26}, {0, 0}, {26, -26}}, vein)
      .polyline({{-44, 6}, {0, 42}, {44, 6}}, vein);
}

PracticeMovie leaves() {
  const auto scene = [](Color color, const std::vector<Figure>& shapes) {
    Scene row = pickShape(Triangle, shapes, [=](Figure shape) { return leaf(shape, color); });
    // The goal is the box of `rightBtn`, so the row has to be laid out first, and the list of
    // shapes needs its triangle: the result of `boxOf` is dereferenced at once.
    row.foreground.add(
        "mc", leaper(picture("lady-beetle", 96), {755, 716}, row.boxOf("rightBtn")->centre()));
    return row;
  };
  return PracticeMovie(bareBackdrop(Backdrop::Forest), wording::practiceB)
      .scenes({scene(0x6CC455, {Circle, Triangle, Oval}),
               scene(0xF5B53D, {Triangle, Heart, Circle}), scene(0xF0845A, {Oval, Star, Triangle}),
               scene(0x4DBB8F, {Heart, Triangle, Circle})});
}

// `name` does three jobs: it picks the picture on the cake, labels the matching right card in the
// decks and labels the served cake.
struct Flavour {
  const char* name;
  Color icing;
};
constexpr Flavour flavours[] = {{"strawberry", 0xFFB3C4}, {"cherries", 0xB07A52}};

/// From above, with a little of its side showing.
Art cake(Figure shape, const Flavour& flavour) {
  constexpr double size = 176;
  constexpr Color sponge = 0xF3C877;
  Art art;
  // Six copies, at 24, 20 and so on down to 4, merge into the side of the cake. They share one
  // colour, so what matters is that the icing is painted after them.
  for (int depth = 24; depth > 0; depth -= 4) {
    art.add(figure(shape, size, Style(sponge).outlined(sponge, 8)), Point{0, depth});
  }
  return art.add(figure(shape, size, Style(flavour.icing).outlined(flavour.icing, 8)))
      .add(figure(shape, size * 0.78, stroke(colors::white, 8).dashed(1)))
      .add(picture(flavour.name, 58))
      .centred();
}

PracticeMovie cakes() {
  constexpr Rect counter{290, 200, 930, 320};
  constexpr Point plate{755, 668};
  // One row for each deck. The first shape gets strawberry icing and the second cherries, so both
  // flavours occur among right and wrong cards and the icing is no clue.
  constexpr Figure others[3][2] = {{Circle, Square}, {Heart, Circle}, {Square, Hexagon}};
  // The keys are places in the deck below: cards 3 and 4 are the triangles in flavours 0 and 1.
  // Reordering the cards means changing these numbers.
  const std::map<int, std::string> labels{{3, flavours[0].name}, {4, flavours[1].name}};
  Scene scene;
  for (int index = 0; const Rect box : columnsOf(counter, 3)) {
    scene.deck(concat("mc", index + 1),
               {{"wrongBtn", cake(others[index][0], flavours[0])},
                {"wrongBtn", cake(others[index][1], flavours[1])},
                {"rightBtn", cake(Triangle, flavours[0])},
                {"rightBtn", cake(Triangle, flavours[1])}},
               box, labels);
    ++index;
  }
  scene.add(Art()
                .ellipse({0, 30}, {180, 76}, Style(colors::white).outlined(colors::sand, 6))
                .ellipse({0, 30}, {130, 50}, stroke(0xBFE3F7, 6))
                .add(picture("spoon", 110), {240, 30}),
            plate);
  // The first picture is empty, so the plate starts bare. The cakes come second and third, which
  // the labels 2 and 3 rely on.
  Timeline served = flipBook(
      {Art(), cake(Triangle, flavours[0]).scaled(0.8), cake(Triangle, flavours[1]).scaled(0.8)});
  scene.add("sw", served.label(flavours[0].name, 2).label(flavours[1].name, 3), plate);
  return PracticeMovie(Backdrop::Shop, wording::practiceC).scene(scene);
}

// The functions are handed over uncalled, in the order of the prompts they use: `practiceA`,
// `practiceB`, `practiceC`.
const CourseRecipe course(6, blackboardThings, leaves, cakes);

}  // namespace
}  // namespace kit::courses
