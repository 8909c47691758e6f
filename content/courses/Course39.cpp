// Course 39, cuboids: goblins, everyday things and railway carriages.
#include "courses/SolidThings.h"
#include "facts/module_Math/GamemodelUI/courses/course39/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course39::wording;
using enum Solid;
using namespace things;

// A cube is a cuboid too, so none is offered as a wrong choice.

Art goblin(Solid solid, Color color) {
  // The body is drawn first only to be measured: legs, feet and antenna are placed from its top
  // and bottom, so they fit a solid of any height.
  const Art body = bareSolid(solid, color);
  const Rect box = body.bounds();
  const Color limb = color.darker(0.3);
  // One side is drawn and mirrored for the other. The leg starts at the origin, where the body
  // will hide it, and ends 36 below the body: with a bottom at 80 it reaches 116, and the foot is
  // drawn from 126.
  const Art half =
      Art()
          .line({30, 0}, {34, box.bottom() + 36}, stroke(limb, 13))
          .path(concat("M22 ", box.bottom() + 46, "q0 -24 26 -16q18 4 30 -10q2 26 -22 26Z"),
                colors::red)
          .path("M40 0Q70 -120 138 -112Q150 -40 40 0Z", Color{0xFFFFFF, 0.8});
  // The pupil sits 2 nearer the middle than the white, so after mirroring both eyes look slightly
  // inwards.
  const Art eye = Art().circle({24, -12}, 16, colors::white).circle({22, -10}, 8, colors::ink);
  // The order is the depth: limbs and antenna go in before the body, which covers their inner
  // ends, and the face after it, or it would be hidden.
  return Art()
      .add(half)
      .add(half.mirrored())
      .line({0, 0}, {10, box.y - 30}, stroke(limb, 5))
      .add(picture("star", 44), Point{10, box.y - 38})
      .add(body)
      .add(eye)
      .add(eye.mirrored())
      .path("M-20 18Q0 42 20 18", stroke(colors::ink, 6));
}

PracticeMovie goblins() {
  const auto scene = [](const std::vector<Solid>& solids, Color color) {
    return pickSolid(Cuboid, solids, [=](Solid solid) { return goblin(solid, color); });
  };
  return PracticeMovie(Backdrop::Forest, wording::practiceA)
      .scenes({scene({Sphere, Cone, Cuboid}, colors::orange),
               scene({Cuboid, Cylinder, Sphere}, colors::purple),
               scene({Pyramid, Cuboid, Cylinder}, colors::blue),
               scene({Cuboid, Pyramid, Sphere}, 0xF088A8)});
}

PracticeMovie everyday() {
  return PracticeMovie(Backdrop::Shop, wording::practiceB)
      .scenes({pickSolid(Cuboid, {can(), milkCarton(), watermelon()}),
               pickSolid(Cuboid, {brick(), trafficCone(), drum()}),
               pickSolid(Cuboid, {ball("volleyball"), candle(), book()}),
               pickSolid(Cuboid, {partyHat(), suitcase(), mug()})});
}

// The height that the carriages' area, the locomotive, the sleepers and the rail are all placed
// from, so the train and its track move together.
constexpr double railLine = 660;

Art carriage(Solid solid, Color color) {
  const Art body = bareSolid(solid, color);
  // The floor overlaps the body by 6, and the body is added over it, so no gap shows between them
  // even under a round solid.
  const double floor = body.bounds().bottom() - 6;
  Art art = Art().rect({-140, floor, 280, 16}, colors::ink, 8).add(body);
  // The sign mirrors each part: windows at -28 and 28, wheels at -70 and 70.
  for (const double side : {-1, 1}) {
    art.rect(Rect::around({side * 28, 0}, {42, 46}), Style(0xDDF3FB).outlined(colors::white, 5), 8)
        .circle({side * 70, floor + 30}, 28, colors::ink)
        .circle({side * 70, floor + 30}, 13, colors::sun);
  }
  return art;
}

PracticeMovie train() {
  const auto scene = [](const std::vector<Solid>& solids, Color color) {
    // The height is what remains from y 150 down to the rail line, 510, so the area ends exactly
    // on it.
    constexpr Rect carriages{410, 150, 860, railLine - 150};
    Scene line = pickSolid(
        Cuboid, solids, [=](Solid solid) { return carriage(solid, color); }, carriages);
    // The locomotive stands at 674, the lower edge of the rail, which is drawn from 664 and is 10
    // thick.
    line.add(picture("locomotive", 270).standing(), {296, railLine + 14});
    // The mascot moves to the left end, since the locomotive and the carriages take up the rest of
    // the width.
    line.mascotAt = {92, 600};
    line.mascotSize = 180;
    return line;
  };
  Art land = backdrop(Backdrop::Farm);
  // Sleepers are 26 wide and 56 apart, which leaves gaps of 30. The rail is added afterwards so
  // that it runs across them.
  for (double x = 0; x < board.width; x += 56) {
    land.rect({x, railLine + 6, 26, 30}, 0xA9713C, 5);
  }
  return PracticeMovie(land.rect({0, railLine + 4, board.width, 10}, 0x7D8794), wording::practiceC)
      .scenes({scene({Cuboid, Sphere, Cylinder}, colors::red),
               scene({Cylinder, Cone, Cuboid}, colors::blue),
               scene({Sphere, Cuboid, Pyramid}, colors::orange),
               scene({Pyramid, Cylinder, Cuboid}, colors::purple)});
}

const CourseRecipe course(39, goblins, everyday, train);

}  // namespace
}  // namespace kit::courses
