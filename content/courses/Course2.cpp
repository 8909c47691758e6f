// Course 2, the numbers 6 to 10: counting fish, hearing a number, pairing pictures and numbers.
#include "courses/Cast.h"
#include "courses/Numerals.h"
#include "courses/Practice.h"
#include "facts/module_Math/GamemodelUI/courses/course2/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course2::wording;

// Builds three movies over the range from `first` to `last`, which gives the count of frames, the
// numbers on keys and cards, and the endings of clip names. The fish keep one shoal per number in
// a timeline, the stones pair a frog clip with a numeral button, and the cards tie pictures to
// numbers by using the count in their names. Some layouts have five columns written out, so
// changing the range means changing them too.
constexpr int first = 6;
constexpr int last = 10;

/// Rows of five, so that a number is seen as five and some more.
Point fishPlace(int index) {
  // Index 7 is in the second row, third from the left, at x = 400 + 2 * 172 = 744. Its y is 290 +
  // 190 + 16 = 496, as odd indexes hang 16 lower to loosen the row.
  return {400 + index % 5 * 172, 290 + index / 5 * 190 + index % 2 * 16};
}

PracticeMovie countFish() {
  // One kind per number, picked by frame, so the array needs as many entries as there are numbers.
  const Art kinds[] = {goldfish(), goldfish(colors::sun, colors::orange).mirrored(),
                       goldfish(0xFF9FB2, colors::purple),
                       goldfish(colors::red, colors::sun).mirrored(),
                       goldfish(0xFFF3D6, colors::orange)};
  Timeline fish(last - first + 1);
  for (int count = first; count <= last; ++count) {
    const int frame = count - first + 1;
    Timeline shoal = selfResting();
    for (int index = 0; index < count; ++index) {
      // The fish hop in counting order, 4 frames apart, and each badge appears with its fish. The
      // tenth starts at `right + 36`, so `rightOver` has to come later than that.
      const int turn = feedback::right + index * 4;
      shoal.add(kinds[frame - 1].fitted({150, 150}), fishPlace(index)).hop(turn, 18, 10);
      shoal.add(countBadge(index + 1), fishPlace(index) - Point{52, 62})
          .popIn(turn)
          .until(feedback::rightOver);
    }
    // Each shoal has the same name on a frame of its own, so the single path `../fish/shoal` below
    // fits whichever number is showing.
    fish.add("shoal", shoal).on(frame);
  }
  Scene scene = numeralKeys(first);
  scene.add("fish", fish.stopOn(1)).passive();
  relayFeedback(scene.effect, "../fish/shoal");
  return PracticeMovie(Backdrop::Sea, wording::practiceA).scene(scene);
}

/// A frog climbs up from behind the stone, croaks and slips back into the water, so that the stones
/// already answered look like the others and the last number still has to be listened for.
Timeline stoneWithFrog() {
  constexpr int length = 40;
  constexpr Color grey = 0xB9B3AE;
  Timeline clip(length);
  // Added before the stone, so that the stone hides it. The frog exists from frame 2 to 39 and is
  // missing on both frames where the clip stops; it rises by 84 and sinks by the same amount.
  clip.add(picture("frog", 104), {0, -10})
      .during(2, length - 1)
      .moveBy(2, 14, {0, -84}, Ease::OutBack)
      .hop(15, 24, 12)
      .moveBy(28, 38, {0, 84});
  clip.add(Art()
               .ellipse({0, 56}, {88, 20}, colors::white.withAlpha(0.45))
               .path("M-76 40Q-88 -20 -46 -54Q0 -78 48 -54Q88 -20 76 40Q64 66 0 66Q-64 66 -76 40Z",
                     Style(grey).outlined(grey.darker(0.18), 4))
               .path("M-58 -14Q-50 -40 -24 -50", stroke(grey.lighter(0.5), 8)));
  return clip.stopOn(1).stopOn(length);
}

PracticeMovie hearNumber() {
  constexpr Rect row{320, 520, 930, 160};
  Scene scene;
  for (int number = first; const Rect box : columnsOf(row, 5, 10)) {
    // Even numbers lie 20 above the middle of the row and odd ones 50 below it, so the stones
    // zigzag.
    const Point at = box.centre() + Point{0, number % 2 * 70 - 20};
    scene.add(concat('m', number), stoneWithFrog(), at).passive();
    Timeline numeral = button(Art().text(concat(number), {0, 4}, 82, colors::ink, Face::Bold));
    // The numeral is a clip apart from the stone, and its touch area of 164 by 140 covers more
    // than the digits. `number` goes up here, after its last use in this turn.
    scene.holder(concat('s', number++), numeral.touchArea(Rect::around({}, {164, 140})), at);
  }
  PracticeMovie movie(Backdrop::Pond, wording::practiceB);
  return addListening(movie, scene);
}

PracticeMovie pairCards() {
  constexpr Rect pictureRow{270, 160, 970, 400};
  // Mixed up on purpose of the task: the numbers below start at 6, so equal places do not pair up.
  // There must be one entry per column.
  constexpr std::pair<int, const char*> herds[] = {
      {8, "cat-face"}, {6, "pig-face"}, {10, "frog"}, {7, "monkey-face"}, {9, "panda"}};
  Scene scene;
  for (int index = 0; const Rect box : columnsOf(pictureRow, 5, 16)) {
    const auto [count, animal] = herds[index++];
    // Two animals to a line, so ten make five lines of 74, or 370, which fits the row's height of
    // 400.
    const Art herd = groupOf(picture(animal, 74), count, 2, {80, 74});
    scene.choice(concat('t', count), cardFace(herd, box.size()), box.centre());
    // The card, its outline and its tick carry the count in their names, not the column: the first
    // card has `t8`, `k8` and `g8`.
    scene.foreground.add(concat('k', count), selectionOutline(box.size()), box.centre());
    scene.foreground.add(concat('g', count), pairedTick(box.size()), box.centre());
  }
  addNumberCards(scene, first, {284, 620, 942, 150});
  return PracticeMovie(Backdrop::Farm, wording::practiceC).scene(scene);
}

const CourseRecipe course(2, countFish, hearNumber, pairCards);

}  // namespace
}  // namespace kit::courses
