/*
 * Builds one map page from a landscape and the range of levels that `mapPages` gives for it.
 * `mapPage` has `stonePlaces` turn the number of levels into points along the road, and both the
 * scenery and the level buttons are fitted to that one list. The scenery goes in first, then the
 * nameplate, the start button or flag, the levels and last the page buttons, because later parts
 * lie over earlier ones.
 */
#include "windows/MapPage.h"

#include "facts/module_Math/MapPages.h"
#include "kit/Kit.h"
#include "windows/MapLandscapes.h"

namespace kit::menu {
namespace {

using app::module_Math::mapPages;

// The road runs right along the low row, left along the middle one and right again along the top.
constexpr double lowRow = 500;
constexpr double middleRow = 367;
constexpr double topRow = 234;
constexpr Point roadStart{130, lowRow};
// The bends lie halfway between two rows, at y 433.5 and 300.5, and their x is the outermost point
// of the curve that `road` draws.
constexpr Point rightBend{1090, (lowRow + middleRow) / 2};
constexpr Point leftBend{206, (middleRow + topRow) / 2};
constexpr Point roadEnd{1150, topRow};
constexpr double roadWidth = 48;
constexpr double stoneSize = 88;

/// The pages of a level button's controller.
enum State { Passed, Current, Locked };

// Draws the course twice, a wide edge and then the road over it, which leaves 5 of the edge on
// both sides. The half ellipses start at x 950 and 346 and reach 140 further, so they touch
// `rightBend` and `leftBend`. One radius of 66.5 serves both because the rows are equally far
// apart.
Art road(const Landscape& land) {
  constexpr double bendDepth = 140;
  const std::string radii = concat('A', bendDepth, ' ', (lowRow - middleRow) / 2, " 0 0 ");
  const std::string course =
      concat('M', roadStart.x, ' ', lowRow, 'H', rightBend.x - bendDepth, radii, "0 ",
             rightBend.x - bendDepth, ' ', middleRow, 'H', leftBend.x + bendDepth, radii, "1 ",
             leftBend.x + bendDepth, ' ', topRow, 'H', roadEnd.x);
  return Art()
      .path(course, stroke(land.roadEdge, roadWidth + 10))
      .path(course, stroke(land.road, roadWidth));
}

/// Where so many levels stand, in the order of the road.
std::vector<Point> stonePlaces(int count) {
  std::vector<Point> places;
  const auto row = [&](int stones, double y, double from, double to) {
    // Dividing by stones - 1 puts the first stone on `from` and the last on `to`, so a row takes
    // two stones or more.
    for (int index = 0; index < stones; ++index) {
      places.emplace_back(std::lerp(from, to, index / (stones - 1.0)), y);
    }
  };
  constexpr int perRow = 5;
  if (count <= 3 * perRow) {
    const int rest = count - 2 * perRow;
    row(perRow, lowRow, 290, 970);
    row(perRow, middleRow, 990, 320);
    row(rest, topRow, rest < perRow ? 380 : 350, rest < perRow ? 900 : 1010);
    return places;
  }
  // A fuller page also has a level in each bend.
  const int rest = count - perRow - 2;
  // Of 17 levels, 2 go into the bends and 5 to the middle row, which leaves 10: 5 low and 5 on
  // top. An odd rest gives its extra stone to the low row.
  row((rest + 1) / 2, lowRow, 270, 955);
  places.push_back(rightBend);
  row(perRow, middleRow, 945, 350);
  places.push_back(leftBend);
  row(rest / 2, topRow, 345, 1020);
  return places;
}

Art standing(const std::string& name, double size, Point at) {
  return onGround(picture(name, size)).moved(at);
}

/// From the current level to the mascot's feet. In a bend the next level is beside it, so there he
/// stands on top.
Point mascotOffset(Point stone) {
  return stone == leftBend || stone == rightBend ? Point{0, -46} : Point{74, -22};
}

/// Small things on the strip of ground at `y`, wherever the levels and the mascot leave room.
void scatter(Component& page, const Landscape& land, const std::vector<Point>& stones, double y,
             std::size_t& next) {
  constexpr double size = 46;
  for (double x = y < middleRow ? 400 : 330; x < (y < middleRow ? 1130 : 920); x += 5) {
    const Point middle{x, y - size / 2};
    const auto leavesRoom = [&](Point stone) {
      // Room is kept for a mascot beside each level, since whichever level is current shows one.
      const Point mascot = stone + mascotOffset(stone) - Point{0, size};
      return (stone - middle).length() > 72 && (mascot - middle).length() > 56;
    };
    if (std::ranges::all_of(stones, leavesRoom)) {
      page.add(standing(land.scattered[next++ % land.scattered.size()], size, {}), {x, y});
      x += 270;
    }
  }
}

void addScenery(Component& page, const Landscape& land, const std::vector<Point>& stones) {
  page.add(road(land));
  page.add(standing(land.goal, 136, {}), {roadEnd.x + 44, topRow + 24});
  page.add(standing(land.left, 132, {}), {84, 306});
  page.add(standing(land.right, 104, {}), {1210, 548});
  page.add(standing(land.animal, 70, {}), {1116, 578});
  page.add(standing(land.scattered[0], 50, {}), {160, 426});
  // The first scattered picture has just been placed, so the strips start with the second. They
  // share `next`, which carries the sequence on from strip to strip.
  std::size_t next = 1;
  scatter(page, land, stones, middleRow - 42, next);
  scatter(page, land, stones, lowRow - 42, next);
  scatter(page, land, stones, lowRow + 90, next);
}

// Stacks the looks of the three states in one button. Controller `c1` shows those of its page,
// starting with `Locked`.
Component levelButton(int level, Point at) {
  Component stone = Component::button(Rect::around(at, {stoneSize, stoneSize}));
  stone.controller("c1", Locked).neverPale();
  const Point middle = stone.bounds().centre();
  const Point badge{32, -32};
  const auto number = [&](Color color) {
    return Text(concat(level), stone.bounds(), level < 100 ? 38 : 33, color, Face::Bold);
  };

  stone.add(disc(stoneSize, colors::green).add(picture("star", 38), badge), middle)
      .onPages("c1", {Passed});
  stone.add(disc(stoneSize, colors::grey).add(picture("locked", 32), badge), middle)
      .onPages("c1", {Locked});
  stone
      .add(Art().circle({}, 64, colors::white.withAlpha(0.5)).add(disc(104, colors::orange)),
           middle)
      .onPages("c1", {Current});
  // The offset is asked for `at`, the place on the page, as `middle` is measured inside the button
  // and would not match a bend.
  stone.add(livingMascot(Mood::Pointing, 88), middle + mascotOffset(at)).onPages("c1", {Current});
  stone.add(number(colors::white)).onPages("c1", {Passed, Current});
  stone.add(number(0x6B7080)).onPages("c1", {Locked});
  return stone;
}

void addNameplate(Component& page, const std::string& name) {
  constexpr Rect plate = Rect::around({704, 57}, {210, 62});
  page.add(panel(plate, colors::cream, plate.height / 2)).anchored(Anchor::Centre, Anchor::Start);
  page.add("TextLandscape", Text(name, plate, 30, colors::ink))
      .anchored(Anchor::Centre, Anchor::Start);
}

void addPageButton(Component& page, const std::string& name, Glyph sign, bool leadsSomewhere) {
  constexpr double inset = 54;
  const bool isNext = sign == Glyph::Next;
  const Point at{isNext ? windowFrame.width - inset : inset, middleRow};
  Element& button = page.add(name, widgets::roundButton(at, sign, colors::blue, 80));
  button.anchored(isNext ? Anchor::End : Anchor::Start, Anchor::Centre);
  if (!leadsSomewhere) {
    button.hidden();
  }
}

}  // namespace

Component mapPage(int index) {
  const Landscape land = landscape(index);
  const auto [firstLevel, lastLevel] = mapPages.at(index);
  const std::vector<Point> stones = stonePlaces(lastLevel - firstLevel + 1);

  Component page = widgets::screen(land.backdrop.cropped(board));
  addScenery(page, land, stones);
  addNameplate(page, land.name);
  if (index == 0) {
    page.add("Btn_StartGame", widgets::roundButton(roadStart, Glyph::Play, colors::purple));
  } else {
    page.add(standing("triangular-flag", 76, {}), roadStart + Point{22, 10});
  }

  // The mascot stands to the upper right of his level, in front of the levels there.
  std::vector<int> order(stones.size());
  std::iota(order.begin(), order.end(), 0);
  // Within a row the stone further right goes first, so that a mascot lies over its right-hand
  // neighbour. On the low row, x 970 gives 30 and x 290 gives 710, so 290 is added later.
  std::ranges::sort(order, {}, [&](int stone) { return stones[stone].y * 2 - stones[stone].x; });
  for (const int stone : order) {
    page.add(concat("Btn_Checkpoint_", firstLevel + stone),
             levelButton(firstLevel + stone, stones[stone]));
  }
  addPageButton(page, "Btn_Last", Glyph::Previous, index > 0);
  addPageButton(page, "Btn_Next", Glyph::Next, index + 1 < std::ssize(mapPages));
  return page;
}

}  // namespace kit::menu
