// Course 5, one and many: a tug of war, food dropped from an aircraft, children with books.
#include "courses/Cast.h"
#include "courses/Practice.h"
#include "facts/module_Math/GamemodelUI/courses/course5/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course5::wording;

// Which side of a pair is meant: a single big animal or a group of small ones in the tug of war.
enum class Amount { One, Many };

constexpr double ropeLine = 590;

/// Facing left, standing on the origin.
Art team(const std::string& animal, Amount amount) {
  // The single animal is about twice as tall as one of the group, 250 against 116.
  if (amount == Amount::One) {
    return onGround(standingPicture(animal, 250));
  }
  const Art one = onGround(picture(animal, 124).fitted({116, 116}));
  Art many;
  // Two rows of three, 126 apart. The back row, 130 higher, is drawn first so that the front row
  // overlaps it.
  for (int index = 0; index < 6; ++index) {
    many.add(one, Point{(index % 3 - 1) * 126, index < 3 ? -130 : 0});
  }
  return many;
}

Scene contest(Amount wanted, Amount onLeft, const std::string& big, const std::string& small) {
  // The right side gets whatever the left has not, so exactly one of the two equals `wanted`.
  const Amount onRight = onLeft == Amount::One ? Amount::Many : Amount::One;
  const auto names = answerNames({onLeft == wanted, onRight == wanted});
  const auto draw = [&](Amount amount) {
    return team(amount == Amount::One ? big : small, amount);
  };
  Scene scene;
  // The middle line and the ribbon are at x 755, half-way between the teams at 480 and 1030; these
  // numbers have to move together.
  scene.add(Art()
                .line({755, 500}, {755, 720}, stroke(colors::white, 10).dashed(24))
                .line({310, ropeLine}, {1200, ropeLine}, stroke(0xB98445, 14))
                .add(picture("ribbon", 70), {755, ropeLine + 8}));
  // team() faces left, so the left team is mirrored to face its opponents.
  return scene.choice(names[0], draw(onLeft).mirrored(), {480, 640})
      .choice(names[1], draw(onRight), {1030, 640});
}

/// Waves at a right answer and dips at a wrong one.
Timeline pennant(Color color) {
  // The foot of the pole is the origin, so swaying and dipping turn the pennant about its foot.
  // The second sway starts 22 frames after the first.
  Timeline clip = selfResting();
  clip.add(Art()
               .polygon({{0, -150}, {92, -118}, {0, -86}}, color)
               .line({0, -152}, {}, stroke(0xA9713C, 8)))
      .sway(feedback::right, 16)
      .sway(feedback::right + 22, 16)
      .turnTo(feedback::wrong, feedback::wrong + 14, 24);
  return clip;
}

PracticeMovie tugOfWar() {
  using enum Amount;
  PracticeMovie movie(Backdrop::Meadow, wording::practiceA);
  // Mirrored to point left, away from the other pennant; the poles stand 85 to either side of the
  // middle line.
  movie.add("f1", pennant(colors::red), {670, 400}).scaled(-1, 1);
  movie.add("f2", pennant(colors::blue), {840, 400});
  return movie.scenes(
      {contest(One, One, "elephant", "rabbit"), contest(Many, One, "cow", "dog"),
       contest(One, Many, "horse", "monkey"), contest(Many, Many, "giraffe", "pig")},
      Feedback::InScene);
}

// Shared by aircraft() and drop(), which works out from it when the aircraft is near a plate.
constexpr int flightLength = framesIn(2.8);
constexpr Point leftPlate{490, 600};
constexpr Point rightPlate{1030, 600};

Timeline aircraft() {
  constexpr double height = 190;
  Timeline clip(flightLength);
  // It starts and ends 130 beyond the edges of the board, at an even pace. drop() relies on both,
  // and needs changing along with them.
  clip.add(picture("helicopter", 210).mirrored(), {-130, height})
      .from(2)
      .moveTo(2, flightLength, {board.width + 130, height}, Ease::Linear);
  return clip.stopOn(1);
}

/// Frames 1 to 4 hold a single piece of each food, 5 to 8 a heap of it.
Timeline drop(Point plate) {
  constexpr const char* foods[] = {"red-apple", "strawberry", "cookie", "cheese-wedge"};
  constexpr double fallHeight = 350;
  constexpr int fallLength = 20;
  // The flight covers the board's width plus 260, starting at -130, so this is roughly the frame
  // on which the aircraft is 70 short of the plate. The right plate thus gets its food later than
  // the left one.
  const int release = static_cast<int>(flightLength * (plate.x + 60) / (board.width + 260));
  const int landing = release + fallLength;
  Timeline clip(8);
  for (int frame = 1; frame <= 8; ++frame) {
    // The food repeats every four frames: frame 2 has one strawberry and frame 6 a heap of them.
    const bool isMany = frame > 4;
    const Art piece = picture(foods[(frame - 1) % 4], 116);
    Art food = Art().ellipse({0, 62}, {176, 44}, Style(colors::white).outlined(colors::sand, 6));
    // A heap is built from the top, with 1, 2 and 3 pieces in rows 84 apart, so lower rows overlap
    // upper ones. A single piece takes just the bottom row.
    for (int row = isMany ? 2 : 0; row >= 0; --row) {
      food.add(groupOf(piece, isMany ? 3 - row : 1, 3, {98, 0}), Point{0, 22 - row * 84});
    }
    Timeline fall(landing);
    // The name tells the amount, not the plate: "btn1" is a heap and "btn2" a single piece on
    // either side.
    fall.add(isMany ? "btn1" : "btn2", button(food))
        .key(release, {{0, -fallHeight}, 0.3, 0.3, 0, 0})
        .key(release + 3, {{0, -fallHeight + 10}, 0.4, 0.4})
        .key(landing, {}, Ease::In);
    clip.add("obj", fall.stopOn(1).stopOn(landing)).on(frame);
  }
  return clip.stopOn(1);
}

/// The ant runs to the food that was asked for.
Timeline antAt(double direction) {
  using namespace feedback;
  // The x is half-way between the two plates, so the run is equally long in both directions.
  constexpr Point place{760, 740};
  const Art ant = standingPicture("ant", 104);
  // The ant's clip lies beside the clip "mc", not inside it, so the path goes up and then down
  // into "mc". Renaming that clip in airDrop() means changing this path.
  Timeline clip = feedbackFor("../../mc/reaction");
  clip.add(onGround(ant), place).on(normal);
  // The picture faces left, so it is mirrored for a run to the right. The ant ends 200 from its
  // start, short of the plate's middle.
  clip.add(onGround(direction > 0 ? ant.mirrored() : ant), place)
      .during(right, rightOver)
      .moveBy(right, right + 24, {direction * 200, 0});
  clip.add(onGround(ant), place).from(wrong).shake(wrong);
  return clip;
}

PracticeMovie airDrop() {
  Scene scene;
  scene.holder("drop1", drop(leftPlate), leftPlate).holder("drop2", drop(rightPlate), rightPlate);
  scene.foreground.add("aircraft", aircraft());
  // One frame for each direction, found by its label; the ant waits on the first.
  Timeline effects(2);
  effects.label("left", 1).add("effect", antAt(-1)).on(1);
  effects.label("right", 2).add("effect", antAt(1)).on(2);

  PracticeMovie movie(Backdrop::Farm, wording::practiceB);
  movie.add("mc", scene.clip(Feedback::AtTop));
  movie.add("effects", effects.stopOn(1)).passive();
  return movie.promptIn("tip_mc");
}

Art reader(const std::string& head, Color shirt, int count) {
  // After five books the colours start again, so the sixth is red like the first.
  constexpr Color covers[] = {colors::red, colors::blue, colors::sun, colors::purple,
                              colors::green};
  constexpr Size book{170, 38};
  // The stack rests on the child's left hand, beside the face and not before it.
  constexpr Point hand{111, -180};
  constexpr Point bottomBook{hand.x + 90, hand.y + 8};
  Art art = schoolchild(head, shirt, 450, Arms::Carrying);
  // Every book lies 38 higher than the one before, and every second one 10 further right, which
  // makes the stack look uneven. With seven books the last is at y -400.
  for (int index = 0; index < count; ++index) {
    art.add(closedBook(book, covers[index % 5]),
            bottomBook + Point{index % 2 * 10.0, -index * book.height});
  }
  // Drawn after the books, so that the hand seems to hold the stack from the front.
  return art.circle(hand, 22, 0xFFD7C2);
}

PracticeMovie books() {
  const auto scene = [](const std::array<std::string, 2>& heads, const std::array<Color, 2>& shirts,
                        int left, int right) {
    // The names come from the counts, so a round can be changed by its numbers alone, as long as
    // the two differ.
    const auto [leftName, rightName] = greaterFirstNames(left, right);
    return lineUp({{leftName, reader(heads[0], shirts[0], left)},
                   {rightName, reader(heads[1], shirts[1], right)}},
                  Display::Ground);
  };
  return PracticeMovie(Backdrop::Classroom, wording::practiceC)
      .scenes({scene({"boy-light", "girl-light"}, {colors::blue, colors::red}, 6, 1),
               scene({"girl-light", "child-light"}, {colors::purple, colors::green}, 5, 1),
               scene({"child-light", "boy-light"}, {colors::orange, colors::blue}, 1, 7),
               scene({"girl-light", "boy-light"}, {colors::red, colors::sun}, 1, 6)},
              Feedback::PerChoice);
}

// The three makers stand in the order of the wordings they use, practiceA to practiceC.
const CourseRecipe course(5, tugOfWar, airDrop, books);

}  // namespace
}  // namespace kit::courses
