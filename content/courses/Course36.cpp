// Course 36, sorting into kinds: coconuts by size, bread and sweets, animals and plants.
#include "courses/Dragging.h"
#include "facts/module_Math/GamemodelUI/courses/course36/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course36::wording;

// Builds three movies in which things are dragged from a shelf into a box, all through dragIntoBox
// and with the geometry given here. A round is a list of Draggables, each a drawing and a flag
// that says whether it belongs in the box. The coconuts get that flag by comparing sizes, while
// the other two movies go through sortKinds, which looks names up in two sets and asks for the
// kinds in turn. Prompts are announced round by round, in the order in which the rounds are shown.
DragLayout layoutOn(Color mat) {
  constexpr Rect shelf{240, 170, 510, 460};
  constexpr Rect box{810, 180, 430, 440};
  // The arrow sits in the gap between the two areas: the shelf ends at x 750 and the box begins at
  // 810, so it goes to 770, at the box's middle height of 400.
  return {panel(shelf, mat).add(dragArrow(), Point{shelf.right() + 20, box.centre().y}), shelf, 3,
          box};
}

Art wholeCoconut(Color shell) {
  // The lighter circle is smaller and shifted up and left, so the dark rim is about 0.3 wide at
  // the upper left and nearly 12 at the lower right, which reads as shade.
  Art art = Art().circle({}, 50, shell.darker(0.15)).circle({-4, -4}, 44, shell);
  art.path("M-34 14Q-24 32 -6 38M30 -2Q34 16 22 30", stroke(shell.darker(0.25), 3));
  for (const Point eye : {Point{-14, -24}, {8, -26}, {-2, -8}}) {
    art.circle(eye, 6, shell.darker(0.5));
  }
  return art;
}

Art coconutDrink() {
  // The arc takes the larger part of its circle, so the cut lies 14 above the centre and the shell
  // reaches down to y 46. The ellipses then cover the straight edge, and the straw comes last to
  // stand in front of them.
  return Art()
      .path("M-48 -18A50 50 0 1 0 48 -18Z", 0x8FBF4D)
      .ellipse({0, -18}, {48, 16}, colors::white)
      .ellipse({0, -18}, {36, 10}, 0xD5EEF5)
      .polyline({{6, -18}, {18, -50}, {36, -54}}, stroke(colors::red, 6));
}

PracticeMovie coconuts() {
  constexpr double large = 158;
  constexpr double small = 80;
  PromptCheck prompts(wording::practiceA);
  // One drawing serves for the whole round, so size is the only thing that tells its coconuts
  // apart.
  const auto round = [&](double wanted, const Art& coconut, const std::vector<double>& sizes) {
    // Exact comparison of doubles works because wanted and the listed sizes come from the same two
    // constants. A size written as another number would never match and so would never belong in
    // the box.
    prompts.nextNames(wanted == large ? "大" : "小");
    std::vector<Draggable> things;
    things.reserve(sizes.size());
    for (const double size : sizes) {
      things.push_back({coconut.fitted({size, size}), size == wanted});
    }
    return things;
  };
  // Bare, since the beach's palm tree bears coconuts too.
  return dragIntoBox(
      bareBackdrop(Backdrop::Beach), wording::practiceA, layoutOn(colors::cream),
      {round(large, wholeCoconut(0x9C6640), {large, small, small, small, large, small}),
       round(small, wholeCoconut(0xD9A95B), {large, small, large, small, large, small}),
       round(large, coconutDrink(), {small, large, small, large, small, large}),
       round(small, wholeCoconut(0x8FBF4D), {small, large, large, large, large, small})});
}

// The name is the word the prompt check receives; the members are picture names, matched letter
// for letter.
struct Kind {
  std::string name;
  std::set<std::string> members;
};

/// Rounds that ask for the two kinds in turn, on a backdrop of the kit or a picture.
template <typename Place>
PracticeMovie sortKinds(const Place& place, const Prompts& wording, DragLayout layout,
                        const std::array<Kind, 2>& kinds,
                        const std::vector<std::vector<std::string>>& shelves) {
  PromptCheck prompts(wording);
  std::vector<std::vector<Draggable>> rounds;
  for (const auto& shelf : shelves) {
    // The count is read before this round is appended, so the first and third rounds ask for
    // kinds[0], the second and fourth for kinds[1].
    const Kind& asked = kinds[rounds.size() % 2];
    prompts.nextNames(asked.name);
    auto& things = rounds.emplace_back();
    for (const std::string& name : shelf) {
      // Equal answers mean that the name is in both sets or in neither, so one test catches an
      // overlap as well as a misspelt name, and the build stops instead of giving a thing a
      // doubtful flag.
      if (kinds[0].members.contains(name) == kinds[1].members.contains(name)) {
        throw BuildError('"', name, "\" must be of exactly one kind");
      }
      things.push_back({picture(name, 150), asked.members.contains(name)});
    }
  }
  return dragIntoBox(place, wording, layout, rounds);
}

PracticeMovie bakery() {
  // Bread comes first in the pair, so it is asked in rounds one and three. In the second round
  // sweets are asked, and just the lollipop and the candy belong.
  return sortKinds(
      Backdrop::Shop, wording::practiceB, layoutOn(colors::white),
      {{{"面包", {"bread", "baguette-bread", "croissant"}}, {"糖果", {"candy", "lollipop"}}}},
      {{"bread", "candy", "lollipop", "candy", "baguette-bread", "lollipop"},
       {"croissant", "lollipop", "bread", "candy", "baguette-bread", "bread"},
       {"lollipop", "croissant", "candy", "baguette-bread", "candy", "bread"},
       {"candy", "bread", "lollipop", "croissant", "candy", "baguette-bread"}});
}

PracticeMovie livingThings() {
  const Kind animals{"动物",
                     {"dog", "rabbit", "duck", "elephant", "tropical-fish", "cat", "butterfly",
                      "turtle", "rooster", "monkey"}};
  const Kind plants{"植物",
                    {"tulip", "cactus", "sunflower", "deciduous-tree", "evergreen-tree", "rose",
                     "seedling", "palm-tree", "potted-plant"}};
  // Bare, since the forest's trees are plants that could be taken for things to sort; and without
  // 豆豆, who is a sprout himself and would stand beside the plants as one that is left over.
  DragLayout layout = layoutOn(colors::cream);
  layout.onlooker = Onlooker::Nobody;
  // The order of the pair decides what is asked: with animals first, the opening round wants the
  // dog, the rabbit and the duck, and the next one wants plants.
  return sortKinds(bareBackdrop(Backdrop::Forest), wording::practiceC, layout, {animals, plants},
                   {{"tulip", "dog", "deciduous-tree", "rabbit", "cactus", "duck"},
                    {"sunflower", "elephant", "cat", "tropical-fish", "evergreen-tree", "rooster"},
                    {"monkey", "rose", "seedling", "palm-tree", "sunflower", "butterfly"},
                    {"turtle", "duck", "potted-plant", "cactus", "dog", "tulip"}});
}

const CourseRecipe course(36, coconuts, bakery, livingThings);

}  // namespace
}  // namespace kit::courses
