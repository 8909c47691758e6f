// Course 18, comparing: stout and slender, heavy and light, thick and thin.
#include <numbers>

#include "courses/Girth.h"
#include "courses/Practice.h"
#include "facts/module_Math/GamemodelUI/courses/course18/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course18::wording;

// Sets up pairs that differ in one measure and asks for a comparison. Width and thickness work
// alike: a drawing function gets one fixed and one varying side, and `comparePair` makes the scene
// from the two values. Weight cannot be seen in that way, so `balance` builds its own scene with
// scales that tip and show the result.
PracticeMovie stouter() {
  const auto scene = [](Stuff thing, double left, double right) {
    return comparePair([=](double width) { return thing({width, 340}); }, left, right);
  };
  return PracticeMovie(Backdrop::Room, wording::practiceA)
      .scenes({scene(candle, 150, 50), scene(treeTrunk, 80, 220), scene(pencil, 36, 110),
               scene(pillar, 180, 70)});
}

// `size` limits the drawing and `grams` decides the answer. Keeping them apart allows a large
// thing to be the lighter one.
struct Load {
  const char* picture;
  double size;
  double grams;
};

/// Its inner clip `mc` is level on frame 1, and then tips towards the heavier load.
Scene balance(const Load& left, const Load& right) {
  constexpr Point pivot{755, 580};
  constexpr double arm = 280;
  constexpr double tilt = 14;
  constexpr int start = 8;
  constexpr int settled = start + 24;
  constexpr Color brass = 0xE0A23C;
  const auto names = greaterFirstNames(left.grams, right.grams);
  // Height grows downwards, so a positive angle lowers the right end. The two weights have to
  // differ, as no outcome here leaves the beam level.
  const double angle = left.grams > right.grams ? -tilt : tilt;
  const double radians = angle * std::numbers::pi / 180;

  Scene scene;
  Timeline scales(settled);
  scales.add(Art().polygon({{}, {-90, 160}, {90, 160}}, Style(0x8793A8).outlined(0x8793A8, 16)),
             pivot);
  scales
      .add(Art()
               .line({-arm, 0}, {arm, 0}, stroke(brass.darker(0.15), 22))
               .circle({}, 20, colors::red),
           pivot)
      .turnTo(start, settled, angle, Ease::OutBack);
  for (const int index : {0, 1}) {
    const Load& load = index == 0 ? left : right;
    const double reach = index == 0 ? -arm : arm;
    const Art pan =
        Art()
            .line({}, {0, -50}, stroke(brass.darker(0.15), 16))
            .add(picture(load.picture, 100).fitted({load.size, load.size}).standing(), {0, -78})
            .path("M-140 -80H140Q110 -40 0 -40Q-110 -40 -140 -80Z", brass);
    // The end of the beam after the turn. For a heavier right side it lies about 272 to the right
    // and 68 below the pivot; the negative reach gives the opposite point for the left.
    const Point end = pivot + Point{std::cos(radians), std::sin(radians)} * reach;
    // The pans move to the beam's ends and are not turned with it, so they stay upright. Beam and
    // pans share frames and easing, or they would come apart on the way.
    scales.add(names[index], choiceButton(pan), pivot + Point{reach, 0})
        .moveTo(start, settled, end, Ease::OutBack)
        .onClick(scene.markAt(pan.bounds().moved(end), "../"));
  }
  scene.add("mc", scales.stopOn(1).stopOn(settled));
  return scene;
}

PracticeMovie heavier() {
  return PracticeMovie(Backdrop::Shop, wording::practiceB)
      .scenes({balance({"pineapple", 230, 1500}, {"strawberry", 100, 20}),
               balance({"baby-chick", 110, 50}, {"pig", 220, 30000}),
               balance({"balloon", 220, 3}, {"rock", 140, 2000}),
               balance({"books", 190, 1200}, {"feather", 160, 1})});
}

PracticeMovie thicker() {
  const auto scene = [](Stuff goods, double left, double right) {
    // The width stays at 330, so that thickness is the one thing to compare.
    return comparePair([=](double thickness) { return goods({330, thickness}); }, left, right);
  };
  return PracticeMovie(Backdrop::Shop, wording::practiceC)
      .scenes({scene(thickBook, 40, 150), scene(layerCake, 190, 56), scene(burger, 200, 60),
               scene(cheeseSlab, 36, 140)});
}

const CourseRecipe course(18, stouter, heavier, thicker);

}  // namespace
}  // namespace kit::courses
