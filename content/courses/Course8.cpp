// Course 8, squares: stones, treads across a river and portraits.
#include "courses/Cast.h"
#include "courses/Practice.h"
#include "facts/module_Math/GamemodelUI/courses/course8/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course8::wording;

using enum Figure;

PracticeMovie stones() {
  const auto scene = [](Color color, const std::vector<Figure>& shapes) {
    // The lighter figure is shifted by (-4, -6), so more of the darker base shows at the lower
    // right. Cracks and pits keep their places whatever the shape and must therefore stay near the
    // middle, inside a triangle too: the pits reach no farther than x 43 and y 46.
    const auto stone = [=](Figure shape) {
      const Style crack = stroke(color.darker(0.22), 5);
      return figure(shape, 230, Style(color).outlined(color.darker(0.22), 8))
          .add(figure(shape, 170, color.lighter(0.18)), Point{-4, -6})
          .polyline({{-34, -22}, {-12, -4}, {-20, 20}}, crack)
          .polyline({{-12, -4}, {16, -10}}, crack)
          .circle({36, 26}, 7, color.darker(0.15))
          .circle({16, 42}, 4, color.darker(0.15));
    };
    return pickShape(Square, shapes, stone, Display::Ground);
  };
  return PracticeMovie(Backdrop::Desert, wording::practiceA)
      .scenes({scene(0xA9AFB8, {Circle, Square, Triangle}),
               scene(0xC48F72, {Square, Triangle, Oval}),
               scene(0x8FB0B5, {Hexagon, Circle, Square}),
               scene(0xAFA0C4, {Rectangle, Square, Circle})});
}

// The blue hill at 300 is the water. The green one at 630, painted later, covers its lower part
// and becomes the near bank, while the carrots lie on the far bank above 300. The treads' area,
// from 300 to 580, has to stay within the blue band.
Art river() {
  return sky()
      .add(cloud(124), {152, 170})
      .add(hill(220, 24, 0x95D878))
      .add(hill(300, -12, 0x6CC9F0))
      .add(hill(630, 12, 0x7CCB62))
      .add(picture("carrot", 84), {700, 240})
      .add(picture("carrot", 84), {790, 244});
}

PracticeMovie treads() {
  const auto scene = [](Color wood, const std::vector<Figure>& shapes) {
    constexpr Rect water{280, 300, 940, 280};
    const auto tread = [=](Figure shape) {
      Art art = figure(shape, 210, Style(wood).outlined(wood.darker(0.3), 10));
      // The grain widens downwards to suit the slopes of a triangle: the lines at -28, 4 and 36
      // reach 24, 40 and 56 to either side.
      for (const double y : {-28, 4, 36}) {
        art.line({-38 - y / 2, y}, {38 + y / 2, y}, stroke(wood.darker(0.15), 5));
      }
      return art;
    };
    Scene row = pickShape(Square, shapes, tread, Display::Ground, water);
    // The rabbit's goal lies 30 below the centre of the right tread, so the row must exist first
    // and must contain a square.
    row.foreground.add("mc", leaper(standingPicture("rabbit", 124), {755, 776},
                                    row.boxOf("rightBtn")->centre() + Point{0, 30}));
    return row;
  };
  return PracticeMovie(river(), wording::practiceB)
      .scenes(
          {scene(0xE8B877, {Square, Circle, Triangle}), scene(0xD99B55, {Triangle, Oval, Square}),
           scene(0xF2CE8F, {Circle, Square, Trapezoid}),
           scene(0xE0A27A, {Square, Rectangle, Circle})},
          Feedback::InScene);
}

PracticeMovie portraits() {
  const auto scene = [](const char* sitter, Color canvas, const std::vector<Figure>& shapes) {
    // Both strokes follow the same outline of size 220, so the inner line, 8 wide, runs along the
    // frame of 22 and leaves 7 of it on either side. Sitter and canvas stay the same within a
    // round.
    return pickShape(Square, shapes, [=](Figure shape) {
      return figure(shape, 220, Style(canvas).outlined(0xB9782F, 22))
          .add(figure(shape, 220, stroke(colors::sun, 8)))
          .add(picture(sitter, 108));
    });
  };
  return PracticeMovie(bareBackdrop(Backdrop::Room), wording::practiceC)
      .scenes({scene("cat-face", 0xCDEBFA, {Triangle, Circle, Square}),
               scene("panda", 0xD3F0C8, {Square, Heart, Circle}),
               scene("lion", 0xE4DAFB, {Oval, Square, Triangle}),
               scene("dog-face", 0xFFDDE2, {Circle, Rectangle, Square})});
}

const CourseRecipe course(8, stones, treads, portraits);

}  // namespace
}  // namespace kit::courses
