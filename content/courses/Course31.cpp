// Course 31, adding and taking away within 10: balloons, fish and baskets of carrots.
#include "courses/Sums.h"
#include "facts/module_Math/GamemodelUI/courses/course31/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course31::wording;

// Draws balloons, fish and carrot baskets as answers to sums, with a towed banner, a submarine or
// a signpost to carry the question. The pictures are built around the origin and handed over in a
// look; plainSums or leapingSums makes the practice from it. Within a picture, parts added later
// cover earlier ones, so the order of the calls matters.
Art balloon(Color color) {
  return Art()
      .path("M0 110Q-20 140 0 166T0 206", stroke(colors::ink.lighter(), 4))
      .polygon({{0, 96}, {-16, 122}, {16, 122}}, color.darker(0.12))
      .ellipse({}, {94, 108}, color)
      .path("M-66 -30Q-60 -72 -24 -84", stroke(color.lighter(0.55), 12));
}

PracticeMovie balloons() {
  // The two ropes run together at -330, behind the helicopter, which is added last. The right edge
  // is notched from 290 back to 250.
  const Art banner = Art()
                         .polyline({{-260, -50}, {-330, 0}, {-260, 50}}, stroke(colors::ink, 3))
                         .path("M-260 -80H290L250 0L290 80H-260Z",
                               Style(colors::cream).outlined(colors::orange, 8))
                         .add(picture("helicopter", 170), Point{-396, 0});
  return plainSums(Backdrop::Sky, wording::practices,
                   {banner,
                    colors::ink,
                    {balloon(colors::red), balloon(colors::green), balloon(colors::purple)},
                    colors::white,
                    520});
}

Art fish(Color color) {
  // The tail starts at 84 and the body reaches to 106, so the body must follow the tail and the
  // fin to hide where they join.
  return Art()
      .polygon({{84, 0}, {150, -56}, {136, 0}, {150, 56}},
               Style(color.darker(0.12)).outlined(color.darker(0.12), 8))
      .path("M-40 -70Q10 -124 56 -58Z", color.darker(0.12))
      .ellipse({-12, 0}, {118, 80}, color)
      .circle({-88, -18}, 16, colors::white)
      .circle({-91, -18}, 8, colors::ink)
      .path("M-116 22Q-102 34 -88 26", stroke(colors::ink, 4));
}

PracticeMovie fishes() {
  // A corner radius of 95 is half the hull's height and makes both ends round. The hull ends at
  // 320 and covers the first 30 units of the propeller.
  const Art submarine = Art()
                            .path("M-60 -84V-112H-100", stroke(0xE0A020, 18))
                            .polygon({{290, 0}, {366, -60}, {366, 60}}, colors::orange)
                            .rect(Rect::around({}, {640, 190}), colors::sun, 95)
                            .rect(Rect::around({}, {500, 136}), colors::cream, 60);
  return plainSums(Backdrop::Sea, wording::practices,
                   {submarine,
                    colors::ink,
                    {fish(colors::orange), fish(colors::purple), fish(0xF0709A)},
                    colors::white,
                    530});
}

PracticeMovie baskets() {
  Art basket = groundShadow(230).moved({0, 66});
  // Since x is a double, x / 3 keeps its fraction and the carrots fan out at about -63.7, -45 and
  // -26.3 degrees.
  for (const double x : {-56, 0, 56}) {
    basket.add(picture("carrot", 110).turned(-45 + x / 3), Point{x, -74});
  }
  // Painted after the carrots, so that their lower parts seem to be inside the basket.
  basket.path("M-112 -56H112L90 66H-90Z", Style(0xF3D39A).outlined(0xB9814A, 8))
      .rect({-122, -70, 244, 26}, 0xB9814A, 13);
  return leapingSums(
      Backdrop::Farm, wording::practices,
      {signpost(colors::cream), colors::ink, {basket, basket, basket}, colors::ink, 590},
      {picture("rabbit", 130), {755, 730}, {30, -128}}, {2, 3, 1, 3});
}

const CourseRecipe course(31, balloons, fishes, baskets);

}  // namespace
}  // namespace kit::courses
