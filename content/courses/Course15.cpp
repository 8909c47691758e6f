// Course 15, ordinal numbers up to 10: nests on a bough, a lift and rows of flowers.
#include "courses/Cast.h"
#include "courses/Numerals.h"
#include "courses/Practice.h"
#include "facts/module_Math/GamemodelUI/courses/course15/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course15::wording;

// Builds three movies and passes their builders to the recipe at the end. Scenes are put together
// from named clips, and many names carry a place, such as `t3`, `btn7` or `effect9`, so a name and
// its position have to change together. The nests share one scene whose pictures are swapped,
// while the lift and the flower rows prepare five scenes each, to be shown in turn. `places` sets
// how many nests, lift buttons and flower rows there are.
constexpr int places = 10;

PracticeMovie nests() {
  constexpr const char* birds[] = {"front-facing-baby-chick", "owl", "parrot", "duck", "dove"};
  constexpr Rect bough{30, 250, 1220, 110};
  constexpr Color straw = 0xD9A253;
  const Art nest =
      Art()
          .path("M-56 0H56Q52 44 0 44Q-52 44 -56 0Z", Style(straw).outlined(straw.darker(0.25), 4))
          .path("M-42 12L-8 22M-20 8L24 16M6 30L40 14", stroke(straw.darker(0.25), 4));
  std::vector<Thing> tenants;
  std::vector<Named> candidates;
  // One loop fills both lists, so that page n of a nest's flip book and candidate n of a deck show
  // the same bird. Sorting or extending one list alone would break that match.
  for (const char* bird : birds) {
    // The feet go 16 below the nest's rim, which lies at height 0. The nest is added after the
    // bird, so its front covers them.
    tenants.emplace_back(picture(bird, 100).fitted({104, 104}).standing().moved({0, 16}).add(nest));
    candidates.push_back({"btn", picture(bird, 210)});
  }
  Scene scene;
  scene.add(
      Art()
          .line({-10, bough.bottom()}, {board.width + 10, bough.bottom()}, stroke(0xA9713C, 28))
          .add(arrow(200), {50, 176}));
  // With no gap, the 1220 of the bough give ten columns of 122, just enough for a nest 112 wide
  // and its outline.
  for (int number = 1; const Rect box : columnsOf(bough, places, 0)) {
    scene.add(concat('t', number++), flipBook(tenants), box.centre());
  }
  for (int number = 1; const Rect box : columnsOf({330, 470, 860, 260}, 3, 40)) {
    scene.deck(concat("mc", number++), candidates, box);
  }
  const Art treetops = sky().add(hill(440, 30, 0xBDE8A4)).add(hill(560, -20, 0x95D878));
  PracticeMovie movie(treetops, wording::practiceA, Voicing::AroundNumber);
  movie.add(scene.clip(Feedback::AtTop));
  for (const int number : {1, 2, 3}) {
    movie.add(concat("effect", number), feedbackFor("../reaction")).passive();
  }
  return movie;
}

/// The doors open at a right answer, and the piglet goes in.
void addLift(Scene& scene) {
  using namespace feedback;
  constexpr Rect doorway{290, 230, 300, 430};
  constexpr Color steel = 0xC3CCDA;
  scene.add(Art()
                .rect(doorway.grown(18), 0x8793A8, 12)
                .rect(doorway, 0xFFF3C4)
                .add(disc(54, colors::green, glyph(Glyph::Up, 30)),
                     {doorway.centre().x, doorway.y - 52}));
  // Half a doorway wide and drawn to the right of its own origin, so that scaling it sideways
  // keeps the hinged edge in place.
  const Art door =
      Art().rect({0, 0, doorway.width / 2, doorway.height}, Style(steel).outlined(0x8793A8, 4));
  // Side 1 hangs the door at the left edge, x = 440 - 150 = 290. Side -1 puts the hinge at 590 and
  // mirrors the door, so that it reaches back to the middle.
  for (const double side : {1, -1}) {
    const Point hinge{doorway.centre().x - side * doorway.width / 2, doorway.y};
    scene.effect.add(door, hinge)
        .scaled(side, 1)
        .animate(right, right + 14, {hinge, side * 0.1, 1})
        .animate(rightOver, wrong, {hinge, side, 1});
  }
  const Point waiting{doorway.centre().x, doorway.bottom() + 100};
  // The walk starts on the frame where the doors have finished opening. It lifts the pig from y =
  // 760 to 644, just above the sill at 660. The pig is back at its waiting place by `wrong`, so
  // the shake begins from there.
  scene.effect.add(onGround(standingPicture("pig", 150).mirrored()), waiting)
      .moveBy(right + 14, right + 34, {0, -116})
      .animate(rightOver, wrong, {waiting})
      .shake(wrong + 1);
}

PracticeMovie lift() {
  constexpr Rect keypad{670, 150, 470, 620};
  constexpr double step = 146;
  // Each round the keys and the panel around them have colours of their own.
  constexpr std::pair<Color, Color> paints[] = {{colors::blue, 0xDDE3F0},
                                                {colors::green, 0xDDF0D6},
                                                {colors::purple, 0xE8DDF2},
                                                {colors::orange, 0xF6E3CF},
                                                {colors::red, 0xF4DADA}};
  std::vector<Scene> rounds;
  for (const auto& [paint, plate] : paints) {
    // The reference is used within this turn of the loop only, as the next `emplace_back` may move
    // the scenes.
    Scene& scene = rounds.emplace_back();
    addLift(scene);
    scene.add(panel(keypad, plate));
    for (int floor = 1; floor <= places; ++floor) {
      // Three keys to a row, in columns -1, 0 and 1. The last floor would land on the left, since
      // 9 % 3 - 1 = -1, and is put in the middle instead.
      const int column = floor == places ? 0 : (floor - 1) % 3 - 1;
      const int row = (floor - 1) / 3;
      const Art key = disc(128, paint, Art().text(concat(floor), {}, 66, colors::white));
      // Rows count upwards, as in a real lift: floors 1 to 3 lie 1.5 * 146 - 4 = 215 below the
      // middle of the keypad, and floor 10, in row 3, lies 223 above it.
      scene.choice(concat("btn", floor), key,
                   keypad.centre() + Point{column * step, (1.5 - row) * step - 4});
    }
  }
  const Art hall = Art().rect(board, 0xFFEFD0).rect({0, 640, board.width, 160}, 0xEBC08A);
  return PracticeMovie(hall, wording::practiceB, Voicing::AroundNumber).scenesInTurn(rounds);
}

/// The emoji set has no blue flower, and every kind here needs a colour of its own.
Art flower(const std::string& name, double size) {
  if (name != "cornflower") {
    return picture(name, size);
  }
  Art head;
  for (int petal = 0; petal < 5; ++petal) {
    // Five petals, 72 degrees apart, reach 25 + 19 = 44 from the middle. That suits a size of 100,
    // and the scaling at the end adapts it to the size asked for.
    head.add(Art().circle({0, -25}, 19, colors::blue).turned(petal * 72));
  }
  return head.circle({}, 14, colors::white).scaled(size / 100);
}

PracticeMovie flowerRows() {
  constexpr Rect bed{340, 140, 470, 650};
  constexpr int firstAsked = 6;
  constexpr const char* kinds[] = {"rose", "hyacinth", "sunflower", "cornflower", "tulip"};
  constexpr int kindCount = std::size(kinds);
  // The kind of each row from the top down. The rows that are asked for all differ.
  constexpr int rows[places] = {0, 1, 2, 3, 4, 2, 0, 3, 1, 4};
  constexpr int offered[] = {9, 6, 10, 8, 7};
  const std::vector<Rect> furrows = rowsOf(bed, places, 5);

  // Each round the rows bear other kinds.
  std::vector<Scene> rounds(places - firstAsked + 1);
  for (int turn = 0; Scene & scene : rounds) {
    const auto flowerOf = [&](int row, double size) {
      // Adding `turn` modulo 5 shifts all kinds alike, so kinds that differ still differ. In the
      // third round, where `turn` is 2, row 8 has (3 + 2) % 5 = 0, a rose.
      return flower(kinds[(rows[row - 1] + turn) % kindCount], size);
    };
    scene.add(arrow(180).turned(90), {bed.x - 40, bed.y + 24});
    for (int row = 1; const Rect furrow : furrows) {
      scene.add(Art()
                    .rect(furrow, row % 2 == 1 ? 0xF6E6C2 : 0xEAD3A2, 20)
                    .add(groupOf(flowerOf(row, 60), 6, 6, {74, 0}), furrow.centre()));
      ++row;
    }
    for (int index = 0; const int row : offered) {
      // Two cards to a line, and the fifth moves 90 to the right, to stand centred at x = 1060
      // below the others.
      const Point at{970 + index % 2 * 180 + (index == 4 ? 90 : 0), 270 + index / 2 * 190};
      scene.card(concat("btn", row), flowerOf(row, 130), Rect::around(at, {160, 164}));
      ++index;
    }
    ++turn;
  }
  PracticeMovie movie(sky().add(hill(110, 16, 0xBDE8A4)).add(hill(420, -20, 0x95D878)),
                      wording::practiceC, Voicing::AroundNumber);
  movie.scenesInTurn(rounds);
  // Either answer shows which row was meant.
  for (int row = firstAsked; row <= places; ++row) {
    const Rect furrow = furrows[row - 1];
    Timeline effect = feedbackFor("../rounds/reaction");
    effect.add(Art().rect(furrow, stroke(colors::orange, 8), 20)).from(feedback::right);
    effect.add(countBadge(row), {furrow.x - 36, furrow.centre().y}).popIn(feedback::right);
    movie.add(concat("effect", row), effect).passive();
  }
  return movie;
}

const CourseRecipe course(15, nests, lift, flowerRows);

}  // namespace
}  // namespace kit::courses
