// Course 17, odd and even numbers. Things stand two by two, so that an odd one is seen to be left
// over.
#include "courses/Practice.h"
#include "facts/module_Math/GamemodelUI/courses/course17/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course17::wording;

using Counts = std::array<int, 2>;

/// One count must be odd and the other even.
std::array<std::string, 2> parityNames(Counts counts) {
  // Two numbers have an even sum exactly when both are odd or both are even. Then both cards would
  // get the same name, so the build stops here.
  if ((counts[0] + counts[1]) % 2 == 0) {
    throw BuildError(counts[0], " and ", counts[1], " are both odd or both even");
  }
  // `dan_btn` goes to the odd count and `shuang_btn` to the even one, in the order of `counts`.
  const auto name = [](int count) { return count % 2 == 1 ? "dan_btn" : "shuang_btn"; };
  return {name(counts[0]), name(counts[1])};
}

/// The middle of a pair, in a column of pairs around the origin.
Point pairPlace(int pair, int count, double step) {
  // `count` is the number of things, not of pairs, and is rounded up, so that a single one left
  // over gets a row too. Five things make three rows, at -step, 0 and step; four make two, at half
  // a step above and below the origin.
  return {0, (pair - ((count + 1) / 2 - 1) / 2.0) * step};
}

Art inPairs(const Art& thing, int count, double step) {
  Art art;
  for (int index = 0; index < count; ++index) {
    // The two of a pair stand 0.55 of a step to either side. With an odd count the last index is
    // even, so the one left over stands on the left with an empty place beside it.
    art.add(thing, pairPlace(index / 2, count, step) + Point{(index % 2 - 0.5) * step * 1.1, 0});
  }
  return art;
}

/// The fewer the pairs, the larger the animals.
double herdStep(Counts counts) {
  // The larger count decides for both sides, so that the animals are equally large in both pens.
  // Counts of 10 and 7 need five rows, which gives 580 / 5 = 116; with up to four rows the limit
  // of 142 applies.
  return std::min(142.0, 580.0 / ((std::ranges::max(counts) + 1) / 2));
}

// Shared by the herds and their rings, which must use the same middles to fall on each other.
const std::vector<Rect> pens = columnsOf({360, 150, 790, 620}, 2, 70);

Scene herds(const std::array<const char*, 2>& animals, Counts counts) {
  const auto names = parityNames(counts);
  Scene scene;
  for (const int side : {0, 1}) {
    const double step = herdStep(counts);
    // Slightly smaller than a step, which leaves a gap of at least 20 between rows.
    const Art animal = picture(animals[side], 100).fitted({step - 10, step - 20});
    scene.card(names[side], inPairs(animal, counts[side], step), pens[side]);
  }
  return scene;
}

/// From frame 2 on, rings close around the pairs one after another.
void ringPairs(Timeline& clip, Counts counts, int last) {
  // The same step as in `herds`; with another one the rings would miss the animals.
  const double step = herdStep(counts);
  const Art ring =
      Art().rect(Rect::around({}, {step * 2.3, step - 8}), stroke(colors::orange, 5), 40);
  for (const int side : {0, 1}) {
    // Rounded down here, so the one left over gets no ring, while `pairPlace` still counts its
    // row. For 7 animals, three rings start on frames 2, 6 and 10. Both sides run at the same
    // time.
    for (int pair = 0; pair < counts[side] / 2; ++pair) {
      clip.add(ring, pens[side].centre() + pairPlace(pair, counts[side], step))
          .popIn(2 + pair * 4)
          .until(last);
    }
  }
}

PracticeMovie farmAnimals() {
  const auto scene = [](const std::array<const char*, 2>& animals, Counts counts) {
    Scene both = herds(animals, counts);
    ringPairs(both.effect, counts, feedback::wrongOver);
    return both;
  };
  return PracticeMovie(Backdrop::Farm, wording::practiceA)
      .scenes({scene({"baby-chick", "duck"}, {3, 4}), scene({"pig", "ewe"}, {6, 5}),
               scene({"dog", "rabbit"}, {2, 3}), scene({"rooster", "turtle"}, {7, 4}),
               scene({"cow", "horse"}, {8, 5})},
              Feedback::InScene);
}

Art peach() {
  return Art()
      .path("M0 -36Q40 -20 36 10Q30 36 0 32Q-30 36 -36 10Q-40 -20 0 -36Z",
            gradient(0xFF7F9A, 0xFFE2CF).outlined(colors::white, 3))
      .path("M0 -34Q14 0 2 30", stroke(0xF2708C, 3));
}

Art peachTree(int count) {
  constexpr Point crown{0, -310};
  constexpr Color leaves = 0x5DBE62;
  Art art = Art().path("M-44 0Q-24 -70 -28 -160H28Q24 -70 44 0Z", 0xA9713C);
  // Eight tufts, 45 degrees apart, make the scalloped edge. The circle of radius 140 then fills
  // the hole they leave in the middle, and the peaches come last, on top of the leaves.
  for (int tuft = 0; tuft < 8; ++tuft) {
    art.add(Art().circle({0, -128}, 84, leaves).turned(tuft * 45), crown);
  }
  return art.circle(crown, 140, leaves).add(inPairs(peach(), count, 86), crown);
}

PracticeMovie peachTrees() {
  const auto scene = [](Counts counts) {
    const auto names = parityNames(counts);
    return Scene()
        .choice(names[0], peachTree(counts[0]), {510, 720})
        .choice(names[1], peachTree(counts[1]), {990, 720});
  };
  return PracticeMovie(Backdrop::Farm, wording::practiceB)
      .scenes({scene({4, 5}), scene({3, 6}), scene({7, 2}), scene({8, 5}), scene({6, 7})});
}

PracticeMovie seaAnimals() {
  const auto scene = [](const std::array<const char*, 2>& animals, Counts counts) {
    constexpr int length = 30;
    Timeline rings(length);
    // Five pairs are the most here, and their last ring starts on frame 18, well before the stop
    // on frame 30. The first stop, on frame 1, comes before any ring.
    ringPairs(rings, counts, length);
    Scene both = herds(animals, counts);
    both.foreground.add("mc", rings.stopOn(1).stopOn(length));
    return both;
  };
  return PracticeMovie(Backdrop::Sea, wording::practiceC)
      .scenes({scene({"crab", "octopus"}, {6, 7}), scene({"tropical-fish", "shrimp"}, {9, 8}),
               scene({"dolphin", "turtle"}, {5, 6}), scene({"jellyfish", "blowfish"}, {10, 7}),
               scene({"spouting-whale", "seal"}, {4, 9})});
}

const CourseRecipe course(17, farmAnimals, peachTrees, seaAnimals);

}  // namespace
}  // namespace kit::courses
