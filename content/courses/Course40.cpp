// Course 40, spheres: iron blocks, balls and ice cream.
#include "courses/SolidThings.h"
#include "facts/module_Math/GamemodelUI/courses/course40/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course40::wording;
using enum Solid;
using namespace things;

// Makes three movies in which the sphere has to be picked from three solids. The iron blocks get a
// magnet that is animated over the right one, the balls are ready-made things, and the ice creams
// dress each solid as a scoop in a glass. All of them leave the choices to pickSolid, and the
// first then reads back where the right button came to lie.
PracticeMovie ironBlocks() {
  const auto scene = [](const std::vector<Solid>& solids, Color iron) {
    using namespace feedback;
    constexpr Point rest{755, 230};
    Scene yard =
        pickSolid(Sphere, solids, [=](Solid solid) { return bareSolid(solid, iron).scaled(1.1); });
    // This has to follow pickSolid, which places the choices, and it relies on a Sphere being
    // among the solids, as the box is used without a test.
    const Rect goal = *yard.boxOf("rightBtn");
    // The magnet is drawn around its own origin. Its cable reaches 700 up, to y -470 at rest, so
    // the upper end stays out of sight when the magnet comes down.
    const Art magnet = Art()
                           .line({0, -700}, {0, -50}, stroke(colors::ink, 6))
                           .path("M-44 30V-10A44 44 0 0 1 44 -10V30", stroke(colors::red, 36))
                           .rect({-62, 26, 36, 30}, 0xE4E8EE)
                           .rect({26, 26, 36, 30}, 0xE4E8EE);
    // The magnet travels sideways for 14 frames and then down for 12, so it does not sweep over
    // the other blocks. Its pole ends lie 56 below its origin, so stopping 46 above the box brings
    // them 10 inside it. It is back at rest by the frame `wrong`, so that the shaking for a wrong
    // answer starts from there.
    yard.effect.add(magnet, rest)
        .moveTo(right, right + 14, {goal.centre().x, rest.y})
        .moveTo(right + 14, right + 26, {goal.centre().x, goal.y - 46})
        .moveTo(rightOver, wrong, rest)
        .shake(wrong + 2);
    return yard;
  };
  return PracticeMovie(Backdrop::Street, wording::practiceA)
      .scenes({scene({Cube, Sphere, Cylinder}, 0x8793A3), scene({Cone, Cuboid, Sphere}, 0x6B7686),
               scene({Sphere, Cylinder, Pyramid}, 0x9A948F),
               scene({Cylinder, Cube, Sphere}, 0x7C8FA0)});
}

PracticeMovie balls() {
  // Bare, since the beach's round sun would pass for one more ball.
  return PracticeMovie(bareBackdrop(Backdrop::Beach), wording::practiceB)
      .scenes(
          {pickSolid(Sphere, {drum(), die(), ball("basketball")}),
           pickSolid(Sphere, {watermelon(), can(), milkCarton()}),
           pickSolid(Sphere, {trafficCone(), ball("soccer-ball"), giftBox()}),
           pickSolid(Sphere, {ball("globe-showing-asia-australia"), puzzleCube(), partyHat()})});
}

Art iceCream(Solid solid, Color flavour) {
  constexpr Color sprinkles[] = {colors::white, colors::red, colors::blue, colors::sun};
  Art scoop = bareSolid(solid, flavour);
  // There are six sprinkles and four colours, so the remainder starts the colours again at the
  // fifth. Each is turned 50 degrees further than the one before, which makes them look strewn.
  for (int index = 0;
       const Point at : {Point{-34, -20}, {6, -34}, {36, -6}, {-8, 6}, {-38, 28}, {24, 32}}) {
    // Sprinkles are added to the scoop itself, so they move with it when it is stood in the glass.
    scoop.add(Art().line({-7, 0}, {7, 0}, stroke(sprinkles[index % 4], 6)).turned(index * 50), at);
    ++index;
  }
  const Style glass = Style(0xD5EEF9).outlined(0x9FCFE6, 4);
  // The glass and the white filling come before the scoop, which stands on the origin. The filling
  // spans y -36 to 8, so the scoop's foot rests within it.
  return Art()
      .path("M-12 20H12V64Q50 68 54 84H-54Q-50 68 -12 64Z", glass)
      .path("M-142 -14H142Q120 34 0 36Q-120 34 -142 -14Z", glass)
      .ellipse({0, -14}, {142, 22}, Style(colors::white).outlined(0x9FCFE6, 4))
      .add(scoop.standing())
      .add(picture("strawberry", 54), Point{-108, -24});
}

PracticeMovie iceCreams() {
  const auto scene = [](const std::vector<Solid>& solids, Color flavour) {
    return pickSolid(Sphere, solids, [=](Solid solid) { return iceCream(solid, flavour); });
  };
  return PracticeMovie(Backdrop::Shop, wording::practiceC)
      .scenes({scene({Sphere, Cube, Cone}, 0xFFA9BE), scene({Cylinder, Sphere, Cuboid}, 0xA9754F),
               scene({Cone, Cylinder, Sphere}, 0xA8D98A),
               scene({Pyramid, Sphere, Cube}, 0xC5A9F0)});
}

const CourseRecipe course(40, ironBlocks, balls, iceCreams);

}  // namespace
}  // namespace kit::courses
