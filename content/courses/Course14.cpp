// Course 14, ordinal numbers up to 5: a row of buttons, bus stops and a line of animals.
#include "courses/Cast.h"
#include "courses/Practice.h"
#include "facts/module_Math/GamemodelUI/courses/course14/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course14::wording;

constexpr int places = 5;

/// The caps' colours start at `turn`, and a different flying thing waits in the sky to set off.
Scene console(int turn) {
  constexpr Rect console{280, 440, 950, 290};
  constexpr Color caps[] = {colors::red, colors::sun, colors::green, colors::blue, colors::purple};
  constexpr const char* rockets[] = {"rocket", "flying-saucer", "airplane", "helicopter",
                                     "small-airplane"};
  constexpr Point pad{755, 290};
  Scene scene;
  scene.add(panel(console, 0xDDE3F0).add(arrow(200), console.origin() + Point{56, 46}));
  for (int number = 1; const Rect box : columnsOf(console.grown(-24), places, 8)) {
    const Art cap = disc(156, caps[(number - 1 + turn) % places])
                        .path("M-44 -18Q-36 -44 -8 -50", stroke(colors::white.withAlpha(0.6), 10));
    scene.choice(concat("btn", number++), cap, box.centre() + Point{0, 24});
  }
  const Art rocket = picture(rockets[turn], 220).turned(turn == 0 ? -45 : 0);
  scene.effect.add(rocket, pad).on(feedback::normal);
  scene.effect.add(rocket, pad)
      .during(feedback::right, feedback::rightOver)
      .shake(feedback::right, 5)
      .moveBy(feedback::right + 16, feedback::rightOver - 6, {0, -460}, Ease::In);
  scene.effect.add(rocket, pad).from(feedback::wrong).sway(feedback::wrong);
  return scene;
}

PracticeMovie pushButtons() {
  std::vector<Scene> rounds;
  for (int turn = 0; turn < places; ++turn) {
    rounds.push_back(console(turn));
  }
  return PracticeMovie(Backdrop::Sky, wording::practiceA, Voicing::AroundNumber)
      .scenesInTurn(rounds);
}

/// `waiting` are at the stops from left to right; `seats` says from which stop each window's
/// passenger came.
Scene busRide(Color paint, const std::array<const char*, places>& waiting,
              const std::array<int, places>& seats) {
  constexpr Rect stops{280, 190, 960, 210};
  constexpr Rect bus{290, 490, 940, 240};
  Scene scene;
  Art street = Art()
                   .rect({250, stops.bottom() - 10, 1040, 50}, 0xAAB2BF, 25)
                   .add(arrow(880, colors::white), {310, stops.bottom() + 15});
  for (int index = 0; const Rect stop : columnsOf(stops, places, 14)) {
    street.add(panel({stop.x, stop.y, stop.width, stop.height - 30}, colors::cream, 18))
        .add(panel({stop.x - 4, stop.y - 22, stop.width + 8, 44}, colors::blue, 16))
        .text("车站", {stop.centre().x, stop.y}, 28, colors::white)
        .add(picture(waiting[index++], 130), stop.centre());
  }
  street.rect(bus, paint, 44).rect({bus.x, bus.bottom() - 56, bus.width, 14}, colors::white);
  for (const double x : {bus.x + 170, bus.right() - 170}) {
    street.circle({x, bus.bottom()}, 46, colors::ink).circle({x, bus.bottom()}, 20, colors::grey);
  }
  scene.add(street.circle({bus.right() - 22, bus.bottom() - 26}, 12, 0xFFF3C4));
  for (int index = 0;
       const Rect pane : columnsOf({bus.x + 30, bus.y + 22, bus.width - 60, 146}, places, 18)) {
    const int stop = seats[index++];
    scene.card(concat("btn", stop), picture(waiting[stop - 1], 122), pane, 0xDDF3FB);
  }
  return scene;
}

PracticeMovie busStops() {
  const Art land = sky()
                       .add(cloud(124), {132, 206})
                       .add(hill(330, 24, 0xBDE8A4))
                       .add(hill(440, -10, 0x95D878))
                       .rect({0, 690, 1280, 110}, 0xAAB2BF);
  return PracticeMovie(land, wording::practiceB, Voicing::AroundNumber)
      .scenes(
          {busRide(colors::sun, {"cat-face", "panda", "frog", "pig-face", "lion"}, {3, 5, 1, 2, 4}),
           busRide(colors::red, {"dog-face", "fox", "koala", "rabbit-face", "bear"},
                   {4, 1, 5, 3, 2}),
           busRide(colors::green, {"monkey-face", "cow-face", "tiger-face", "mouse-face", "frog"},
                   {3, 4, 2, 5, 1}),
           busRide(colors::purple, {"pig-face", "bear", "chicken", "panda", "fox"},
                   {5, 4, 1, 2, 3}),
           busRide(colors::orange, {"koala", "lion", "rabbit-face", "dog-face", "cat-face"},
                   {2, 3, 4, 5, 1})},
          Feedback::InScene);
}

PracticeMovie animalLine() {
  // Another line of animals each round.
  constexpr std::array<std::array<const char*, places>, places> lines{{
      {"rooster", "pig", "rabbit", "ewe", "dog"},
      {"duck", "cow", "cat", "goat", "horse"},
      {"goose", "horse", "dog", "rooster", "cow"},
      {"cat", "ewe", "duck", "llama", "pig"},
      {"goat", "rooster", "ram", "rabbit", "turkey"},
  }};
  std::vector<Scene> rounds;
  for (const auto& animals : lines) {
    std::vector<Named> line;
    for (const char* animal : animals) {
      line.push_back({concat("btn", line.size() + 1), picture(animal, 100).fitted({176, 190})});
    }
    Scene& scene = rounds.emplace_back(lineUp(line, Display::Ground, {270, 180, 980, 470}));
    scene.add(arrow(860), {320, 728});
    // Up in the field behind and past the far end, clear of the last animal and its shadow, so
    // that counting the row from the left does not take in 豆豆.
    scene.mascotAt = Point{1195, 420};
    scene.mascotSize = 150;
  }
  return PracticeMovie(Backdrop::Farm, wording::practiceC, Voicing::AroundNumber)
      .scenesInTurn(rounds);
}

const CourseRecipe course(14, pushButtons, busStops, animalLine);

}  // namespace
}  // namespace kit::courses
