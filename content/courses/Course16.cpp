// Course 16, neighbouring numbers: houses next door, and gaps in rows of fish and of lions.
#include "courses/Cast.h"
#include "courses/Practice.h"
#include "facts/module_Math/GamemodelUI/courses/course16/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course16::wording;

// Turns a few numbers into scenes in which a neighbour or a missing number has to be chosen. White
// number plates are the shared part: the houses carry them directly, while fish and lions get them
// through a `bearer` function that draws an animal around a plate. Both scene builders leave the
// choosing to `pick`, giving it the right value, the offers and a way to draw one offer, and then
// add the picture that the question is about. An orange question mark holds the place of what is
// asked for.
Art numberPlate(const std::string& text, Color color = colors::ink) {
  return Art()
      .circle({}, 44, Style(colors::white).outlined(colors::sand, 4))
      .text(text, {}, 58, color, Face::Bold);
}

Art questionPlate() {
  return numberPlate("?", colors::orange);
}

Art house(Color roof) {
  return Art()
      .rect({-100, -90, 200, 190}, Style(0xFFF3D6).outlined(colors::sand, 4), 8)
      .polygon({{-124, -84}, {0, -180}, {124, -84}}, Style(roof).outlined(roof, 10))
      .rect({-28, 34, 56, 66}, 0xA9713C, 8);
}

using Pair = std::pair<int, int>;

Scene neighbours(int frame, const std::vector<Pair>& offers) {
  // Frames count from 1 and the table from 0. The number comes from the wording table, so that
  // picture and text agree, and `at` throws if the table has no entry for the frame.
  const int number = wording::numbersOfScenesA.at(frame - 1);
  constexpr Point middle{755, 350};
  constexpr Point nextDoor{280, 0};
  // The plate sits 24 above the middle of a house, clear of the door, which begins 34 below it.
  // Adding or subtracting `nextDoor` gives the same spot on the houses at either side.
  constexpr Point plate = middle - Point{0, 24};
  const auto draw = [](Pair pair) {
    return Art()
        .add(numberPlate(concat(pair.first)).scaled(1.3), {-110, 0})
        .text("和", {}, 44, colors::ink)
        .add(numberPlate(concat(pair.second)).scaled(1.3), {110, 0});
  };
  // The right answer is built here and not marked in the offers, so one of them must equal it
  // exactly, with the smaller number first.
  Scene scene =
      pick(Pair{number - 1, number + 1}, offers, draw, Display::Cards, {310, 540, 890, 190});
  scene.add(Art()
                .add(house(colors::blue), middle - nextDoor)
                .add(house(colors::red), middle)
                .add(house(colors::blue), middle + nextDoor)
                .add(numberPlate(concat(number)), plate));
  const auto plates = [&](const Art& before, const Art& after) {
    return Art().add(before, plate - nextDoor).add(after, plate + nextDoor);
  };
  // Two pages with plates in the same two spots: first the question marks, then the neighbours in
  // green.
  scene.add("show_mc", flipBook({plates(questionPlate(), questionPlate()),
                                 plates(numberPlate(concat(number - 1), colors::green),
                                        numberPlate(concat(number + 1), colors::green))}));
  return scene;
}

PracticeMovie houses() {
  return PracticeMovie(Backdrop::Meadow, wording::practiceA, Voicing::AroundNumber)
      .scenes({neighbours(1, {{1, 3}, {3, 4}}), neighbours(2, {{2, 6}, {3, 5}}),
               neighbours(3, {{6, 7}, {7, 9}}), neighbours(4, {{8, 10}, {7, 8}}),
               neighbours(5, {{5, 8}, {5, 7}})});
}

/// Three numbers from `first` on, each on a `bearer`, with a gap at `missing`.
Scene rowWithGap(const std::function<Art(const Art& plate)>& bearer, int first, int missing,
                 const std::vector<int>& offers) {
  constexpr Rect row{300, 160, 910, 280};
  // The cards and the row use the same drawing. Centring it lets animals of different shapes sit
  // in the middle of their boxes.
  const auto draw = [&](int number) { return bearer(numberPlate(concat(number))).centred(); };
  Scene scene = pick(missing, offers, draw, Display::Cards, {440, 490, 630, 280});
  // The numbers shown are `first` to `first + 2`, so `missing` has to be one of them. With `first`
  // 3 and `missing` 4 the row reads 3, gap, 5. A number outside would leave a full row and no
  // question.
  for (int number = first; const Rect box : columnsOf(row, 3)) {
    if (number == missing) {
      const Art gap = Art().circle(
          {}, 100, Style(colors::white.withAlpha(0.35)).outlined(colors::white, 6).dashed(14));
      scene.add(Art(gap).add(questionPlate()), box.centre());
      // The missing bearer appears on the very spot of the gap at a right answer and goes again at
      // `rightOver`.
      scene.effect.add(draw(number), box.centre())
          .popIn(feedback::right)
          .until(feedback::rightOver);
    } else {
      scene.add(draw(number), box.centre());
    }
    ++number;
  }
  return scene;
}

Art fish(const Art& plate) {
  return goldfish().add(plate, Point{16, 0});
}

/// Sitting on the origin; the emoji set has only a lion's head.
Art sittingLion() {
  constexpr Color fur = 0xFFB02E;
  const Style coat = Style(fur).outlined(fur.darker(0.2), 3);
  // Parts go from back to front: tail, body, front legs and then the head, which hides the top of
  // the body.
  return Art()
      .path("M36 -14Q78 -14 74 -54", stroke(fur, 9))
      .circle({74, -58}, 11, 0x6D4534)
      .path("M-48 -4Q-52 -76 0 -80Q52 -76 48 -4Z", coat)
      .rect({-28, -44, 24, 44}, coat, 12)
      .rect({4, -44, 24, 44}, coat, 12)
      .add(standingPicture("lion", 100), {0, -42});
}

Art lion(const Art& plate) {
  return Art()
      .path("M-80 0H80L100 104H-100Z", Style(colors::red).outlined(colors::red, 8))
      .rect({-92, -10, 184, 20}, colors::sun, 10)
      .add(sittingLion(), Point{0, -6})
      .add(plate, Point{0, 58});
}

PracticeMovie fishRow() {
  // In these rows the gap is the middle number, `first + 1`, so both neighbours can be seen.
  return PracticeMovie(Backdrop::Sea, wording::practiceB)
      .scenes({rowWithGap(fish, 1, 2, {2, 5}), rowWithGap(fish, 3, 4, {7, 4}),
               rowWithGap(fish, 5, 6, {8, 6}), rowWithGap(fish, 7, 8, {8, 5}),
               rowWithGap(fish, 4, 5, {3, 5})},
              Feedback::PerChoice);
}

PracticeMovie lionRow() {
  Art circus = Art().rect(board, 0xB9A6F2);
  // The stripes reach down to 420, past the floor's edge at 384. The floor is drawn over their
  // ends, and the yellow band from 372 to 394 covers the seam.
  for (int stripe = 0; stripe < 8; ++stripe) {
    circus.rect({stripe * 160, 0, 80, 420}, 0xCBBDF7);
  }
  circus.rect({0, 384, board.width, 416}, 0xF6D386).rect({0, 372, board.width, 22}, colors::sun);
  // Here the gap moves about: first in the rows from 4 and 1, in the middle of the row from 6, and
  // last in those from 2 and 8.
  return PracticeMovie(circus, wording::practiceC)
      .scenes({rowWithGap(lion, 2, 4, {6, 4}), rowWithGap(lion, 4, 4, {4, 7}),
               rowWithGap(lion, 6, 7, {7, 9}), rowWithGap(lion, 8, 10, {7, 10}),
               rowWithGap(lion, 1, 1, {1, 4})},
              Feedback::PerChoice);
}

const CourseRecipe course(16, houses, fishRow, lionRow);

}  // namespace
}  // namespace kit::courses
