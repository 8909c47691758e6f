// Course 24, trapezoids: secret passages, appliances and podiums.
#include "courses/Openings.h"
#include "facts/module_Math/GamemodelUI/courses/course24/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course24::wording;
using enum Figure;

Art cliff(Color rock) {
  // The outline has the rock's own colour, so it does not show as a line but makes the cliff 8
  // wider all round.
  Art art = Art().path(
      "M236 660L262 380L330 270L470 226L600 256L760 190L930 240L1080 216L1210 290L1272 420V660Z",
      Style(rock).outlined(rock, 16));
  art.path("M330 270L372 340L350 380M760 190L730 280L770 320M1080 216L1110 300L1170 330",
           stroke(rock.darker(0.12), 7));
  // Each torch is a handle from y 400 to 450 with its flame centred at 374, just above the upper
  // end.
  for (const double x : {600, 910}) {
    art.line({x, 400}, {x, 450}, stroke(0x6B4226, 12)).add(picture("fire", 60), Point{x, 374});
  }
  return art;
}

/// Ever smaller and darker towards the back, or brighter when it is lit.
Art tunnel(Figure shape, Color rock, Color depths) {
  Art art = figure(shape, Openings::size, stroke(rock.lighter(0.4), 20));
  // Runs from large to small, so that each step lies on top of the one before. The sizes are 1,
  // 0.82, 0.64 and 0.46 of the opening, and the share of the depths' colour grows from 0.55
  // through 0.70 and 0.85 to exactly 1. A fifth step would ask for a share of 1.15, so a change in
  // the number of steps needs new factors too.
  for (int step = 0; step < 4; ++step) {
    art.add(
        figure(shape, Openings::size * (1 - step * 0.18), rock.mixed(depths, 0.55 + step * 0.15)));
  }
  return art;
}

PracticeMovie passages() {
  const auto scene = [](std::vector<Figure> shapes, Color rock, const char* treasure) {
    // Closed and open passages come from the same function and differ only in the colour of their
    // depths, dark brown or pale yellow, so their outlines match when one replaces the other.
    return chooseOpening({Trapezoid, std::move(shapes), cliff(rock),
                          [=](Figure shape) { return tunnel(shape, rock, 0x2A1D14); },
                          [=](Figure shape) { return tunnel(shape, rock, 0xFFF3B0); },
                          picture(treasure, 120)});
  };
  return PracticeMovie(Backdrop::Desert, wording::practiceA)
      .scenes({scene({Trapezoid, Circle, Square}, 0xD2A06B, "gem-stone"),
               scene({Triangle, Rectangle, Trapezoid}, 0xA9A6B5, "crown"),
               scene({Oval, Trapezoid, Triangle}, 0xCF8D72, "money-bag"),
               scene({Square, Hexagon, Trapezoid}, 0x9FB08F, "trophy")});
}

// Shared by the four appliances. Screens and shades inside the casing are fractions of it, such as
// 0.78 for the television, so they follow a change here, whereas knobs and levers have fixed
// sizes.
constexpr double bodySize = 190;
constexpr Color steel = 0x7D8794;

Art casing(Figure shape, Color color) {
  return figure(shape, bodySize, Style(color).outlined(color.darker(0.22), 7));
}

Art television(Figure shape) {
  const Art body = casing(shape, colors::orange);
  // Measured from the actual casing, because the shapes differ in height. Antenna and legs hang on
  // these edges and so fit each shape.
  const Rect box = body.bounds();
  // Antenna and legs are drawn before the body, which hides their inner ends: the antenna's lowest
  // point lies 6 inside the top, and the legs meet in the very centre.
  return Art()
      .polyline({{-40, box.y - 50}, {0, box.y + 6}, {44, box.y - 56}}, stroke(steel, 7))
      .polyline({{-56, box.bottom() + 24}, {0, 0}, {56, box.bottom() + 24}}, stroke(steel, 12))
      .add(body)
      .add(figure(shape, bodySize * 0.78, 0xCDEEFF))
      .add(picture("dog-face", 80));
}

Art lamp(Figure shape) {
  const Art shade = casing(shape, colors::sun);
  // All that shows below the shade is placed from its lower edge, so the base, cord and plug keep
  // their distance in every shape.
  const double rim = shade.bounds().bottom();
  // The stand starts at the centre and the shade is added after it, so only the part below the rim
  // shows. The pull cord ends at rim + 30, inside its red knob, which is centred at rim + 34 with
  // a radius of 7.
  return Art()
      .path(concat("M0 ", rim + 90, "Q90 ", rim + 110, " 96 ", rim + 70), stroke(steel, 4))
      .add(picture("electric-plug", 44), Point{100, rim + 56})
      .line({0, 0}, {0, rim + 84}, stroke(steel, 14))
      .line({40, 0}, {40, rim + 30}, stroke(steel, 3))
      .circle({40, rim + 34}, 7, colors::red)
      .path(concat("M-56 ", rim + 100, "Q0 ", rim + 50, " 56 ", rim + 100, 'Z'), colors::blue)
      .add(shade)
      .add(figure(shape, bodySize * 0.7, 0xFFE28F));
}

Art radio(Figure shape) {
  const Art body = casing(shape, colors::red);
  const double top = body.bounds().y;
  // The antenna starts 20 below the top so that the body, added later, covers its foot. The ball
  // repeats the coordinates of the line's far end, and both must change together.
  Art art = Art().line({10, top + 20}, {56, top - 56}, stroke(steel, 6));
  art.circle({56, top - 56}, 8, steel).add(picture("musical-notes", 54), Point{-50, top - 40});
  art.add(body)
      .rect({-42, -46, 84, 24}, colors::cream, 6)
      .line({12, -44}, {12, -24}, stroke(colors::ink, 3));
  art.circle({-28, 20}, 32, colors::cream)
      .path("M-46 6H-10M-52 20H-4M-46 34H-10", stroke(steel, 5));
  return art.circle({36, 4}, 12, colors::sun).circle({36, 36}, 12, colors::sun);
}

/// Two slices of toast stand up out of its top, which tells it for a toaster in any shape; its
/// lever and its cord and plug say that it is an electric one.
Art toaster(Figure shape) {
  const Art body = casing(shape, 0xF4A29B);
  const Rect box = body.bounds();
  // A slice is centred 4 above the casing's top. Half of 118 is 59, so it reaches from 63 above
  // that edge to 55 below it.
  constexpr Size slice{62, 118};
  Art art = Art()
                .path(concat("M0 ", box.bottom() - 6, "Q70 ", box.bottom() + 30, " 110 ",
                             box.bottom() + 4),
                      stroke(steel, 4))
                .add(picture("electric-plug", 44), Point{112, box.bottom() - 8});
  // Slices 62 wide at -34 and 34 span -65 to -3 and 3 to 65, which leaves a gap of 6 between them.
  // Shrinking the bread by 8 on each side leaves the crust.
  for (const double x : {-34.0, 34.0}) {
    const Rect bread = Rect::around({x, box.y - 4}, slice);
    art.rect(bread, 0xC9802F, 24).rect(bread.grown(-8), 0xFFE3A8, 17);
  }
  // Has to follow the toast and the cord, since it hides the lower part of the slices and makes
  // them stand in the toaster. The lever then goes on top of the body.
  return art.add(body)
      .line({0, 4}, {0, 46}, stroke(steel.darker(0.2), 6))
      .rect(Rect::around({0, 12}, {44, 18}), colors::ink, 8);
}

// The drawing functions are passed as they are, because each needs nothing but the shape.
// Trapezoid has to be in every list, as it is the right answer.
PracticeMovie appliances() {
  return PracticeMovie(Backdrop::Room, wording::practiceB)
      .scenes({pickShape(Trapezoid, {Rectangle, Trapezoid, Circle}, television),
               pickShape(Trapezoid, {Trapezoid, Triangle, Square}, lamp),
               pickShape(Trapezoid, {Oval, Rectangle, Trapezoid}, radio),
               pickShape(Trapezoid, {Trapezoid, Square, Hexagon}, toaster)});
}

PracticeMovie podiums() {
  const auto scene = [](const std::vector<Figure>& shapes, Color color, const char* winner) {
    const auto draw = [=](Figure shape) {
      // Kept by itself, without ring, number or trophy, so that its bounds give the top of the
      // bare block. The trophy is placed at that height and so stands on blocks of any shape.
      const Art block = figure(shape, 230, Style(color).outlined(color.darker(0.2), 8));
      return Art(block)
          .add(figure(shape, 190, stroke(colors::white.withAlpha(0.6), 5)))
          .add(disc(92, colors::sun, lettering("1", 60)))
          .add(picture("trophy", 110).standing(), Point{0, block.bounds().y});
    };
    Scene stadium = pickShape(Trapezoid, shapes, draw, Display::Ground, {270, 150, 970, 450});
    // The choices must be in the scene before the box can be read, and Trapezoid must be among the
    // shapes, or there is no rightBtn to look up.
    const Rect goal = *stadium.boxOf("rightBtn");
    // The winner starts at y 780, below the area of the choices, which ends at 600. Its goal lies
    // 56 to the left of the box's centre, so that it does not end up in front of the number and
    // the trophy in the middle.
    addTraveller(stadium, picture(winner, 130).standing(), {755, 780},
                 {goal.centre().x - 56, goal.y + 100});
    return stadium;
  };
  return PracticeMovie(Backdrop::Meadow, wording::practiceC)
      .scenes({scene({Square, Rectangle, Trapezoid}, colors::red, "rabbit"),
               scene({Trapezoid, Hexagon, Rectangle}, colors::blue, "monkey"),
               scene({Circle, Trapezoid, Square}, colors::purple, "dog"),
               scene({Trapezoid, Rectangle, Oval}, colors::orange, "cat")});
}

const CourseRecipe course(24, passages, appliances, podiums);

}  // namespace
}  // namespace kit::courses
