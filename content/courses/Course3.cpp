// Course 3, comparing size, length and height: bamboo shoots and bamboo.
#include "courses/Practice.h"
#include "facts/module_Math/GamemodelUI/courses/course3/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course3::wording;

// Draws bamboo shoots and bamboo stems to a given size and sets two of them side by side for
// comparison. Each practice hands comparePair a function that draws one item from one number,
// together with the two numbers, so within a pair nothing but the size differs. Shoots grow
// upwards from the origin; the second practice lays them on their side. In the first, dig is
// attached to the scene as the reaction to a choice.
constexpr Color husks[] = {0xC99558, 0xA9C765, 0xB57C55, 0xD8B25C};

/// Standing on the origin, with its husks overlapping from alternate sides.
Art shoot(Size size, Color husk) {
  // A shoot of 116 by 740 gets 15 layers. The squat ones of the first practice come to 3.87, cut
  // to 3, and are raised to the minimum of 4.
  const int layers = std::max(4, static_cast<int>(size.height / size.width * 2.4));
  const auto edge = [&](double layer, int side) {
    const double share = std::min(layer / layers, 1.0);
    // Layers count down from the tip: share 0 is the point at -height, and share 1 is the full
    // width on the ground. The clamp keeps edge(layer + 2) from sinking below the base, and the
    // power below 1 makes the flanks bulge.
    return Point{side * size.width / 2 * std::pow(share, 0.62), size.height * (share - 1)};
  };
  const double line = std::max(3.0, size.width / 36);
  Art art = Art().polygon({edge(0, 1), edge(1, 1), edge(2, 1), edge(2, -1), edge(1, -1)},
                          Style(0x7CC455).outlined(0x569B3A, line));
  // Runs from the tip downwards, so each husk is painted over the foot of the one above it.
  for (int layer = 1; layer < layers; ++layer) {
    const int side = layer % 2 == 0 ? 1 : -1;
    art.polygon({edge(layer - 0.3, side), edge(layer + 1, side), edge(layer + 2, side),
                 edge(layer + 2, -side), edge(layer + 1, -side)},
                Style(side > 0 ? husk : husk.lighter(0.25)).outlined(husk.darker(0.25), line));
  }
  return art;
}

/// The shoot sits in a mound, out of which a spade lifts it.
void dig(Timeline& clip, Child& shoot) {
  using namespace feedback;
  const Art spade = Art()
                        .line({0, -170}, {0, -60}, stroke(0xA9713C, 14))
                        .line({-22, -172}, {22, -172}, stroke(0xA9713C, 14))
                        .path("M-32 -70H32V-24Q26 8 0 16Q-26 8 -32 -24Z", 0x9AA7B8);
  shoot.moveBy(right + 14, right + 28, {0, -70}, Ease::OutBack).animate(rightOver, wrong, {});
  shoot.shake(wrong + 1);
  clip.add(spade, {130, 10}).passive().during(right, rightOver).turned(15).sway(right, 20, 24);
  // The mound is added last so that it covers the foot of the shoot and of the spade.
  clip.add(Art().path("M-170 44Q-110 -24 0 -18Q110 -24 170 44Q0 66 -170 44Z", 0xA9794A)).passive();
}

PracticeMovie digShoot() {
  const auto scene = [](Color husk, double left, double right) {
    const auto draw = [=](double size) { return shoot({size * 0.62, size}, husk); };
    Scene pair = comparePair(draw, left, right, Display::Ground);
    pair.reaction = dig;
    return pair;
  };
  return PracticeMovie(Backdrop::BambooGrove, wording::practiceA)
      .scenes({scene(husks[0], 380, 210), scene(husks[1], 190, 340), scene(husks[2], 230, 400),
               scene(husks[3], 330, 180)},
              Feedback::PerChoice);
}

PracticeMovie longerShoot() {
  const auto scene = [](Color husk, double upper, double lower) {
    // Both begin at the same mark on a mat.
    const auto draw = [=](double length) {
      // Turned by 90, the shoot starts at 0 and points right. The mat ends at 830, so a length
      // must stay below that; the longest here is 780.
      return Art()
          .rect({-30, -84, 860, 168}, 0xF1E2B8, 24)
          .line({-6, -70}, {-6, 70}, stroke(colors::orange, 6))
          .add(shoot({116, length}, husk).turned(90));
    };
    return comparePair(draw, upper, lower, Display::Strips);
  };
  return PracticeMovie(Backdrop::BambooGrove, wording::practiceB)
      .scenes({scene(husks[1], 380, 740), scene(husks[2], 780, 460), scene(husks[3], 640, 320),
               scene(husks[0], 420, 700)},
              Feedback::PerChoice);
}

Art bamboo(double height, Color color) {
  constexpr double width = 48;
  const Art leaf = Art().path("M0 0Q40 -40 96 -28Q54 8 0 0Z", color.darker(0.12));
  // Whole joints are fitted to the height: 470 / 80 rounds to 6 joints of about 78.3. Heights
  // below 40 would round to no joints at all.
  const int joints = static_cast<int>(std::round(height / 80));
  const double joint = height / joints;
  Art art;
  for (int index = 0; index < joints; ++index) {
    const double top = -joint * (index + 1);
    // The lowest joint bears no leaves. Higher up the sprays change sides, and they are added
    // before the stem so that it covers their roots.
    if (index > 0) {
      const Art spray = Art(leaf).add(leaf.turned(36).scaled(0.8));
      art.add(index % 2 == 0 ? spray : spray.mirrored(), Point{0, top + joint - 6});
    }
    art.rect({-width / 2, top, width, joint}, color, 8)
        .line({-12, top + 18}, {-12, top + joint - 14}, stroke(color.lighter(0.4), 6))
        .rect({-width / 2 - 5, top, width + 10, 10}, color.darker(0.2), 5);
  }
  return art;
}

PracticeMovie tallerBamboo() {
  const auto scene = [](Color color, double left, double right) {
    const auto draw = [=](double height) { return bamboo(height, color); };
    return comparePair(draw, left, right, Display::Ground);
  };
  return PracticeMovie(bareBackdrop(Backdrop::Meadow), wording::practiceC)
      .scenes({scene(0x4CB35A, 470, 260), scene(0x7DBB3C, 240, 420), scene(0x35A77C, 310, 480),
               scene(0x9DB838, 400, 230)},
              Feedback::PerChoice);
}

const CourseRecipe course(3, digShoot, longerShoot, tallerBamboo);

}  // namespace
}  // namespace kit::courses
