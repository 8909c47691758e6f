// Course 19, ordering: from slender to stout, from light to heavy, from thin to thick.
#include "courses/Girth.h"
#include "courses/Practice.h"
#include "facts/module_Math/GamemodelUI/courses/course19/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course19::wording;

using Rows = std::vector<std::vector<double>>;

PracticeMovie byGirth() {
  const auto scene = [](Stuff thing, const Rows& rows) {
    return orderRows(
        Order::Rising,
        [=](double width) {
          // The height is the same for all things in a row, so the order can rest on width alone.
          return thing({width, 220});
        },
        rows);
  };
  return PracticeMovie(Backdrop::Room, wording::practiceA)
      .scenes({scene(treeTrunk, {{40, 100, 180}, {100, 180, 40}}),
               scene(candle, {{150, 80, 30}, {30, 80, 150}}),
               scene(pillar, {{70, 26, 170, 115}, {26, 70, 115, 170}}),
               scene(pencil, {{20, 46, 80, 124}, {20, 124, 46, 80}})});
}

PracticeMovie byWeight() {
  // The ranks of three things whose weights every child knows; the heavier are drawn larger too.
  constexpr double light = 1;
  constexpr double medium = 2;
  constexpr double heavy = 3;
  const auto scene = [](const std::array<const char*, 3>& lightToHeavy, const Rows& rows) {
    const auto draw = [&](double rank) {
      // Ranks 1, 2 and 3 give heights of 88, 156 and 224.
      const double size = 20 + 68 * rank;
      // Ranks begin at 1 and the array at 0. They travel as doubles because `Rows` holds doubles,
      // and must be whole numbers, since the cast drops a fraction. A rank above 3 makes `at`
      // throw.
      return picture(lightToHeavy.at(static_cast<int>(rank) - 1), 100).fitted({size * 1.2, size});
    };
    return orderRows(Order::Rising, draw, rows);
  };
  return PracticeMovie(Backdrop::Meadow, wording::practiceB)
      .scenes(
          {scene({"ant", "cat", "elephant"}, {{medium, heavy, light}, {light, medium, heavy}}),
           scene({"cherries", "red-apple", "pineapple"},
                 {{light, medium, heavy}, {heavy, medium, light}}),
           scene({"kick-scooter", "automobile", "bus"},
                 {{light, medium, heavy}, {light, heavy, medium}}),
           scene({"baby-chick", "dog", "cow"}, {{heavy, light, medium}, {light, medium, heavy}})});
}

PracticeMovie byThickness() {
  const auto scene = [](Stuff goods, const Rows& rows) {
    return orderRows(
        Order::Rising,
        [=](double thickness) {
          // Width is fixed at 230 here and the row's value becomes the height, the reverse of
          // `byGirth`.
          return goods({230, thickness});
        },
        rows);
  };
  return PracticeMovie(Backdrop::Shop, wording::practiceC)
      .scenes({scene(layerCake, {{150, 84, 32}, {32, 84, 150}}),
               scene(thickBook, {{26, 74, 140}, {74, 26, 140}}),
               scene(cheeseSlab, {{24, 136, 70}, {24, 70, 136}}),
               scene(burger, {{40, 96, 170}, {170, 40, 96}})});
}

const CourseRecipe course(19, byGirth, byWeight, byThickness);

}  // namespace
}  // namespace kit::courses
