// Course 27, the four compass directions: a treasure map, a farmyard and a town plan.
#include "courses/Exhibits.h"
#include "facts/module_Math/GamemodelUI/courses/course27/Wording.h"
#include "kit/figures/Compass.h"

namespace kit::courses {
namespace {

namespace wording = course27::wording;
using enum Direction;

// Builds three practices in which the right answer depends on a compass direction. The first lays
// out a grid and derives the gem's square from a start, a direction and a number of steps. The
// other two share crossroads, which sets four given pictures at the ends of four roads. Both
// layouts take their positions from stepTo, and both draw the compass rose at the same place and
// list its area in scene.panels.
constexpr Point rosePlace{135, 268};
constexpr double roseSize = 220;

constexpr Size squareSize{112, 100};
constexpr int mapColumns = 8;
constexpr int mapRows = 6;
constexpr Rect treasureMap{316, 160, mapColumns* squareSize.width, mapRows* squareSize.height};

// Squares count from 0 at the top left, and the added half reaches the middle: square {4, 1} gives
// 316 + 4.5 * 112 = 820 across and 160 + 1.5 * 100 = 310 down.
Point middleOf(Point square) {
  return treasureMap.origin() +
         Point{(square.x + 0.5) * squareSize.width, (square.y + 0.5) * squareSize.height};
}

Art chestBase() {
  return Art().rect({-34, -2, 68, 34}, Style(0xB9763B).outlined(0x7A4B2E, 3), 5);
}

Art chestLid() {
  return Art()
      .path("M-34 0V-10Q-34 -28 -16 -28H16Q34 -28 34 -10V0Z", Style(0xD18E4C).outlined(0x7A4B2E, 3))
      .path("M-19 -26V-2M19 -26V-2", stroke(colors::sun, 5))
      .rect({-7, -8, 14, 18}, Style(colors::sun).outlined(0x7A4B2E, 2), 3);
}

/// Closed on frame 1; then the lid swings up and the gem rises.
Timeline gemChest() {
  constexpr int opened = 16;
  Timeline clip(opened);
  clip.add(chestBase());
  // The lid is drawn 34 to the right and placed 34 to the left. It still sits on the base, but its
  // origin is now its left end, so the turn swings it there as on a hinge.
  clip.add(chestLid().moved({34, 0}), {-34, 0}).turnTo(2, 8, -100, Ease::OutBack);
  clip.add(picture("gem-stone", 84), {4, -22}).popIn(5);
  return clip.stopOn(1).stopOn(opened);
}

/// Chests stand on every square that lies straight north, south, west or east of the start.
Scene treasureHunt(Point start, Direction direction, int steps) {
  const Point gem = start + stepTo(direction) * steps;
  // The loop below visits the squares of the map alone, so a gem beyond the edge would leave the
  // scene without a "rightBtn".
  if (!treasureMap.contains(middleOf(gem))) {
    throw BuildError("the gem lies off the map");
  }
  Scene scene;
  scene.add(panel(treasureMap.grown(14), 0xC99558, 24).add(compassRose(roseSize), rosePlace));
  scene.panels = {treasureMap.grown(14), Rect::around(rosePlace, {roseSize, roseSize})};
  for (int index = 0; index < mapColumns * mapRows; ++index) {
    const Point square{index % mapColumns, index / mapColumns};
    // With an even number of columns the index alone would give vertical stripes, so the row is
    // added: index 8 opens row 1, and 8 + 1 is odd, unlike index 0 above it.
    const bool isPale = (index + index / mapColumns) % 2 == 0;
    const Color sand = square == start ? colors::white : isPale ? 0xFFF0C8 : 0xFBE0A0;
    Art face = Art().rect(Rect::around({}, squareSize).grown(-2), sand, 10);
    if (square == start) {
      face.add(mascot(Mood::Resting, 90).centred());
    } else if (square != gem && (square.x == start.x || square.y == start.y)) {
      // The gem's square is left out because gemChest draws its own chest there; a second one
      // would show its closed lid behind the open one.
      face.add(chestBase()).add(chestLid());
    }
    scene.holder(square == gem ? "rightBtn" : "wrongBtn", button(face), middleOf(square));
  }
  scene.foreground.add("bh", gemChest(), middleOf(gem));
  // Counts the squares between start and gem. With 3 steps, discs 1 and 2 appear at right + 2 and
  // right + 4, and the gem itself stands for the third step.
  for (int step = 1; step < steps; ++step) {
    scene.effect
        .add(disc(56, colors::green, lettering(concat(step), 34, colors::white)),
             middleOf(start + stepTo(direction) * step))
        .popIn(feedback::right + 2 * step)
        .until(feedback::rightOver);
  }
  return scene;
}

PracticeMovie gems() {
  PromptCheck prompts(wording::practiceA);
  const auto scene = [&](Point start, Direction direction, int steps) {
    prompts.nextNames(concat(nameOf(direction), "走", steps, "格"));
    return treasureHunt(start, direction, steps);
  };
  // The compass rose takes the corner where the beach has its palm tree and boat.
  return PracticeMovie(bareBackdrop(Backdrop::Beach), wording::practiceA)
      .scenes({scene({4, 1}, South, 3), scene({2, 5}, North, 5), scene({2, 2}, East, 4),
               scene({7, 3}, West, 6)});
}

/// A crossroads with `centre` on it and a choice at the end of each road, in the order of
/// `Direction`.
Scene crossroads(const Art& centre, const std::array<Art, 4>& ends, Color land, const Style& road) {
  // Both this array and `ends` are indexed by the value of the Direction, so their order must
  // follow the enumerators or a name lands on the wrong road.
  constexpr const char* names[] = {"bei_btn", "nan_btn", "xi_btn", "dong_btn"};
  constexpr Size reach{330, 212};
  const Point middle = playArea.centre();
  Scene scene;
  Art plan = panel(playArea, land, 44).add(compassRose(roseSize), rosePlace);
  for (const Direction direction : {North, South, West, East}) {
    const Point step = stepTo(direction);
    const Point end = middle + Point{step.x * reach.width, step.y * reach.height};
    const int index = static_cast<int>(direction);
    plan.line(middle, end, road);
    scene.card(names[index], ends[index], Rect::around(end, {196, 168}));
  }
  // Drawn after the roads, the circle covers the place where they meet. It takes its look from the
  // road's line, so `road` must have one.
  scene.add(plan.circle(middle, 100, *road.line).add(centre, middle));
  scene.panels = {playArea, Rect::around(rosePlace, {roseSize, roseSize})};
  return scene;
}

PracticeMovie farmyard() {
  const auto scene = [](const std::array<const char*, 4>& animals) {
    std::array<Art, 4> ends;
    std::ranges::transform(animals, ends.begin(), [](auto name) { return picture(name, 144); });
    return crossroads(picture("pig-face", 160), ends, 0xC4E8A2, stroke(0xF3E2BE, 64));
  };
  // The compass rose takes the corner where the farm has its cloud and house.
  return PracticeMovie(bareBackdrop(Backdrop::Farm), wording::practiceB)
      .scenes({scene({"rabbit", "duck", "cat", "dog"}), scene({"cow", "rooster", "ewe", "horse"}),
               scene({"monkey", "turtle", "elephant", "chipmunk"}),
               scene({"owl", "frog", "hedgehog", "deer"})},
              Feedback::InScene);
}

PracticeMovie town() {
  const auto building = [](const char* name, const char* pictureName, double size = 112) {
    return captioned({name, picture(pictureName, size)}, size);
  };
  const std::array<Art, 4> buildings{
      building("医院", "hospital"), building("商店", "department-store"),
      building("小屋", "house-with-garden"), building("城堡", "castle")};
  // Each round the four buildings stand at other ends of the roads.
  std::vector<Scene> rounds;
  for (std::size_t turn = 0; turn < buildings.size(); ++turn) {
    std::array<Art, 4> ends;
    for (std::size_t end = 0; end < ends.size(); ++end) {
      // Shifts the buildings by one end a round: in round 0 the hospital stands at the first end,
      // in round 1 the shop does and the hospital moves to the last.
      ends[end] = buildings[(end + turn) % buildings.size()];
    }
    rounds.push_back(
        crossroads(building("学校", "school", 124), ends, 0xD5EEDC, stroke(colors::white, 70)));
  }
  return PracticeMovie(Backdrop::Street, wording::practiceC).scenesInTurn(rounds);
}

const CourseRecipe course(27, gems, farmyard, town);

}  // namespace
}  // namespace kit::courses
