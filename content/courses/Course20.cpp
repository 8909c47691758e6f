// Course 20, one-to-one matching: animals and their food, things in pairs, bottles and caps.
#include "courses/Practice.h"
#include "facts/module_Math/GamemodelUI/courses/course20/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course20::wording;

// Shows two groups of things on two strips, of which the one that matches up has to be found. The
// practices differ in how they fill a `Matching`: by looking up each animal's food, or by
// comparing two counts. `matchings` then lays out both groups and names the cards from their
// `isRight` flags, so that flag must be set before it is called. `strips` and the column positions
// are shared with the links that are drawn over the right group.
constexpr double rowWidth = 880;
/// From the middle of a strip to the middles of its two lines.
constexpr double lineOffset = 72;
const std::vector<Rect> strips = rowsOf(playArea, 2, 28);

/// Two lines of things, one above the other; both begin at the left.
struct Matching {
  std::vector<Art> upper;
  std::vector<Art> lower;
  // Set by whoever fills the lines; equal lengths alone do not decide it, since foods can be
  // swapped.
  bool isRight;

  // The longer line decides, so a thing without a partner still gets a column, with an empty place
  // above or below it.
  int columns() const { return static_cast<int>(std::max(upper.size(), lower.size())); }
  // Counting at least four columns keeps small groups from spreading out: two to four columns are
  // 220 apart, five are 176.
  double step() const { return rowWidth / std::max(columns(), 4); }
  // Columns are centred on the strip. Three of them lie at -220, 0 and 220.
  double x(int column) const { return (column - (columns() - 1) / 2.0) * step(); }
};

Art link(Color color) {
  return Art().line({0, -14}, {0, 14}, stroke(color, 7));
}

Scene matchings(const std::array<Matching, 2>& groups) {
  // In the scenes below exactly one of the two groups is right, and new ones should keep to that.
  const auto names = answerNames({groups[0].isRight, groups[1].isRight});
  Scene scene;
  for (const int index : {0, 1}) {
    const Matching& group = groups[index];
    Art art;
    for (int column = 0; column < group.columns(); ++column) {
      const double x = group.x(column);
      art.rect(Rect::around({x, 0}, {group.step() - 26, 268}), 0xFBEDCB, 26);
      // The shorter line runs out first, and its places at the right end stay empty. `std::ssize`
      // gives a signed size to compare with the signed column.
      if (column < std::ssize(group.upper)) {
        art.add(group.upper[column], Point{x, -lineOffset});
      }
      if (column < std::ssize(group.lower)) {
        art.add(group.lower[column], Point{x, lineOffset});
      }
    }
    scene.card(names[index], art, strips[index]);
  }
  return scene;
}

Art small(const std::string& name) {
  return picture(name, 100).fitted({116, 106});
}

PracticeMovie favouriteFoods() {
  using Names = std::vector<std::string>;
  const std::map<std::string, std::string> favourite{{"rabbit-face", "carrot"},
                                                     {"cat-face", "fish"},
                                                     {"dog-face", "bone"},
                                                     {"monkey-face", "banana"},
                                                     {"mouse-face", "cheese-wedge"},
                                                     {"bear", "honey-pot"},
                                                     {"chipmunk", "chestnut"},
                                                     {"chicken", "bug"},
                                                     {"cow-face", "herb"}};
  const auto served = [&](const Names& animals, const Names& foods) {
    Matching group{.isRight = true};
    for (std::size_t index = 0; index < animals.size(); ++index) {
      group.upper.push_back(small(animals[index]));
      // `matchings` puts the food `lineOffset` below the middle, so a link the same distance above
      // the food lands midway between the lines. It is drawn for wrong pairs as well, as it shows
      // who gets what.
      group.lower.push_back(small(foods[index]).add(link(colors::orange), Point{0, -lineOffset}));
      // One wrong food makes the whole group wrong. While the group is still right, an animal
      // without an entry makes `at` throw; after a mismatch the table is no longer asked. `foods`
      // must be as long as `animals`.
      group.isRight = group.isRight && favourite.at(animals[index]) == foods[index];
    }
    return group;
  };
  const auto scene = [&](const Names& animals, const Names& upper, const Names& lower) {
    return matchings({served(animals, upper), served(animals, lower)});
  };
  return PracticeMovie(Backdrop::Meadow, wording::practiceA)
      .scenes({scene({"rabbit-face", "cat-face", "dog-face"}, {"carrot", "fish", "bone"},
                     {"bone", "carrot", "fish"}),
               scene({"monkey-face", "bear", "cat-face"}, {"fish", "honey-pot", "banana"},
                     {"banana", "honey-pot", "fish"}),
               scene({"chicken", "dog-face", "cow-face"}, {"bone", "herb", "bug"},
                     {"bug", "bone", "herb"}),
               scene({"chipmunk", "rabbit-face", "cat-face"}, {"chestnut", "carrot", "fish"},
                     {"carrot", "fish", "chestnut"})});
}

/// How many there are in the upper and in the lower line.
using Counts = std::pair<int, int>;

Matching counted(const Art& upper, const Art& lower, Counts counts) {
  return {std::vector(counts.first, upper), std::vector(counts.second, lower),
          counts.first == counts.second};
}

PracticeMovie pairsOfThings() {
  const auto scene = [](const char* upper, const char* lower, Counts first, Counts second) {
    constexpr int length = 36;
    const std::array groups{counted(small(upper), small(lower), first),
                            counted(small(upper), small(lower), second)};
    // Relies on one group being right: if the first is not, the second is taken.
    const int right = groups[0].isRight ? 0 : 1;
    Timeline links(length);
    for (int column = 0; column < groups[right].columns(); ++column) {
      links
          .add(link(colors::green).scaled(1.5),
               strips[right].centre() + Point{groups[right].x(column), 0})
          .popIn(2 + column * 5);
    }
    Scene both = matchings(groups);
    both.foreground.add("mc", links.stopOn(1).stopOn(length));
    return both;
  };
  return PracticeMovie(Backdrop::Room, wording::practiceB)
      .scenes({scene("key", "locked", {3, 4}, {4, 4}),
               scene("spoon", "cooked-rice", {3, 3}, {3, 2}),
               scene("butterfly", "tulip", {5, 5}, {5, 3}),
               scene("billed-cap", "boy-light", {2, 4}, {4, 4})});
}

PracticeMovie bottlesAndCaps() {
  const auto scene = [](Color color, Counts first, Counts second) {
    // Drawn low around its origin, to sit just over the bottle: in the upper line its lower edge
    // is at -72 + 36 = -36, and the bottle's neck begins at 72 - 104 = -32. At 60 it is wider than
    // the neck of 44.
    const Art cap = Art()
                        .rect({-30, -6, 60, 42}, color.darker(0.15), 10)
                        .path("M-16 4V26M0 4V26M16 4V26", stroke(color.lighter(0.4), 4));
    const Art bottle = Art()
                           .path(
                               "M-22 -104H22V-72Q50 -56 50 -30V40Q50 52 38 52H-38Q-50 52 -50 "
                               "40V-30Q-50 -56 -22 -72Z",
                               Style(color.lighter(0.55)).outlined(color, 5))
                           .rect({-48, -20, 96, 42}, color);
    return matchings({counted(cap, bottle, first), counted(cap, bottle, second)});
  };
  return PracticeMovie(Backdrop::Shop, wording::practiceC)
      .scenes({scene(colors::blue, {3, 3}, {2, 3}), scene(colors::orange, {5, 4}, {4, 4}),
               scene(colors::green, {3, 5}, {5, 5}), scene(colors::purple, {2, 2}, {4, 2})});
}

const CourseRecipe course(20, favouriteFoods, pairsOfThings, bottlesAndCaps);

}  // namespace
}  // namespace kit::courses
