// Course 7, circles: steps, everyday things and plates.
#include "courses/Cast.h"
#include "courses/Practice.h"
#include "facts/module_Math/GamemodelUI/courses/course7/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course7::wording;

using enum Figure;

/// A wooden block from above, with its rings and a little of its side.
Art step(Figure shape, Color top) {
  constexpr double size = 220;
  const Color side = top.darker(0.3);
  Art art;
  // Seven darker copies, from 28 down to 4 below the top face, form the side. The drawing is not
  // centred afterwards, so its origin stays in the middle of the top face.
  for (int depth = 28; depth > 0; depth -= 4) {
    art.add(figure(shape, size, Style(side).outlined(side, 6)), Point{0, depth});
  }
  art.add(figure(shape, size, Style(top).outlined(top, 6)));
  for (const double ring : {0.7, 0.4}) {
    art.add(figure(shape, size * ring, stroke(top.darker(0.12), 5)));
  }
  return art;
}

PracticeMovie steps() {
  const auto scene = [](Color top, const std::vector<Figure>& shapes) {
    using namespace feedback;
    constexpr Rect lawn{280, 200, 930, 410};
    constexpr Point start{755, 770};
    const Art chick = standingPicture("front-facing-baby-chick", 116);
    Scene row = pickShape(
        Circle, shapes, [=](Figure shape) { return step(shape, top); }, Display::Ground, lawn);
    // Three chicks stand in for one: waiting, leaping after a right answer and shaking after a
    // wrong one. All are placed at `start`, so the chick does not shift when one takes over from
    // another.
    row.effect.add(chick, start).on(normal);
    leap(row.effect.add(chick, start).during(right, rightOver), right,
         row.boxOf("rightBtn")->centre());
    row.effect.add(chick, start).from(wrong).shake(wrong);
    return row;
  };
  // Painted from back to front: the hill at 320 covers the foot of the one at 250, and the house,
  // also at 320, comes last.
  return PracticeMovie(sky()
                           .add(cloud(124), {152, 196})
                           .add(hill(250, 40, 0xBDE8A4))
                           .add(hill(320, -24, 0x95D878))
                           .add(onGround(picture("house-with-garden", 170)), {1170, 320}),
                       wording::practiceA)
      .scenes(
          {scene(0xF0C98A, {Square, Circle, Triangle}),
           scene(0xE8B37A, {Circle, Triangle, Rectangle}),
           scene(0xF5D9A6, {Trapezoid, Square, Circle}), scene(0xDDA86B, {Triangle, Circle, Star})},
          Feedback::InScene, "effects");
}

/// The round ones come first.
std::vector<Named> things(const std::array<const char*, 3>& round,
                          const std::array<const char*, 3>& other) {
  // Right cards take places 1 to 3 and wrong ones 4 to 6. Both arrays must be filled: a fourth
  // name does not compile, but a missing one would leave a null pointer to be handed to `picture`.
  constexpr double size = 310;
  std::vector<Named> cards;
  cards.reserve(round.size() + other.size());
  for (const char* name : round) {
    cards.push_back({"rightBtn", picture(name, size).centred()});
  }
  for (const char* name : other) {
    cards.push_back({"wrongBtn", picture(name, size).centred()});
  }
  return cards;
}

PracticeMovie roundThings() {
  // Decks and rings both read their places from here, so a ring stays around its own deck when the
  // area changes.
  const std::vector<Rect> boxes = columnsOf({320, 240, 870, 420}, 2, 50);
  Scene scene;
  scene.deck(
      "mc1",
      things({"three-oclock", "cookie", "wheel"}, {"door", "triangular-ruler", "television"}),
      boxes[0]);
  scene.deck(
      "mc2",
      things({"optical-disk", "coin", "doughnut"}, {"envelope", "framed-picture", "green-book"}),
      boxes[1]);
  // One frame for each deck: frame 1 rings `boxes[0]` and frame 2 `boxes[1]`, hence `frame - 1`
  // below.
  Timeline effects(2);
  for (const int frame : {1, 2}) {
    Timeline effect = feedbackFor("../../reaction");
    const Art ring = figure(Circle, 330, stroke(colors::orange, 10).dashed(20));
    effect.add(ring, boxes[frame - 1].centre()).popIn(feedback::right).until(feedback::rightOver);
    effects.add("effect", effect).on(frame);
  }
  PracticeMovie movie(Backdrop::Room, wording::practiceB);
  movie.add(scene.clip(Feedback::AtTop));
  // Added after the decks, so that the ring, 330 across, is painted above the pictures of size
  // 310.
  movie.add("effects", effects.stopOn(1)).passive();
  return movie;
}

PracticeMovie plates() {
  const auto scene = [](Color rim, const char* food, const std::vector<Figure>& shapes) {
    // The layers repeat one shape at 220, 186 and 150, so the largest has to be painted first; the
    // dashes at 186 then fall about halfway across the coloured rim. Within a round the food and
    // the colours are the same on all plates, which leaves the outline as the one difference.
    return pickShape(Circle, shapes, [=](Figure shape) {
      return figure(shape, 220, Style(rim).outlined(rim.darker(0.15), 6))
          .add(figure(shape, 186, stroke(colors::white, 7).dashed(1)))
          .add(figure(shape, 150, colors::white))
          .add(picture(food, 100));
    });
  };
  return PracticeMovie(Backdrop::Room, wording::practiceC)
      .scenes({scene(0x7FC8F5, "dumpling", {Circle, Square, Triangle}),
               scene(0xFFA9B8, "strawberry", {Rectangle, Triangle, Circle}),
               scene(0x8FD99A, "carrot", {Square, Circle, Heart}),
               scene(0xC0AAF7, "croissant", {Circle, Hexagon, Rectangle})});
}

const CourseRecipe course(7, steps, roundThings, plates);

}  // namespace
}  // namespace kit::courses
