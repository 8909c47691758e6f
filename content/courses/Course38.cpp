// Course 38, cubes: stone steps, playthings and household articles.
#include "courses/SolidThings.h"
#include "facts/module_Math/GamemodelUI/courses/course38/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course38::wording;
using enum Solid;
using namespace things;

// Makes three movies in which the cube has to be picked from three solids. The first draws bare
// solids as stones and adds a frog that travels to the right one; the other two hand ready-made
// things to pickSolid and leave the scene as it comes.
PracticeMovie steps() {
  const auto scene = [](const std::vector<Solid>& solids, Color stone) {
    const auto draw = [=](Solid solid) {
      return bareSolid(solid, stone)
          .path("M-44 -14L-26 2L-32 20M22 26L42 14", stroke(stone.darker(0.2), 4))
          .circle({26, -16}, 6, stone.darker(0.14));
    };
    Scene pond = pickSolid(Cube, solids, draw, {330, 150, 900, 470});
    // The choices must be laid out before their box can be asked for. The dereference relies on
    // the scene having a right button, so each list of solids needs its Cube.
    const Rect goal = *pond.boxOf("rightBtn");
    // The frog starts below the middle of the row, at x 780, and ends 16 above the top of the
    // right stone's box.
    addTraveller(pond, sittingFrog(124), {780, 724}, {goal.centre().x, goal.y - 16});
    return pond;
  };
  return PracticeMovie(Backdrop::Pond, wording::practiceA)
      .scenes({scene({Cylinder, Cube, Sphere}, 0xB9B4C7), scene({Cube, Cuboid, Cylinder}, 0xDDB184),
               scene({Cuboid, Pyramid, Cube}, 0xD99C8C), scene({Sphere, Cuboid, Cube}, 0xA9BF9A)});
}

PracticeMovie playthings() {
  // Cuboids such as the brick and the suitcase may be wrong choices here, since their edges
  // differ; a second cube in a scene would make two answers right.
  return PracticeMovie(Backdrop::Meadow, wording::practiceB)
      .scenes({pickSolid(Cube, {die(), ball("basketball"), drum()}),
               pickSolid(Cube, {partyHat(), book(), puzzleCube()}),
               pickSolid(Cube, {can(), giftBox(), suitcase()}),
               pickSolid(Cube, {toyBlock(), brick(), ball("soccer-ball")})});
}

PracticeMovie household() {
  return PracticeMovie(Backdrop::Room, wording::practiceC)
      .scenes({pickSolid(Cube, {mug(), fridge(), tissueBox()}),
               pickSolid(Cube, {globeLamp(), cubeClock(), microwave()}),
               pickSolid(Cube, {storageBox(), candle(), suitcase()}),
               pickSolid(Cube, {milkCarton(), planter(), mug()})});
}

const CourseRecipe course(38, steps, playthings, household);

}  // namespace
}  // namespace kit::courses
