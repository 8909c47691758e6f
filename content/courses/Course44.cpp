// Course 44, positions: rooms under the ground, and rows and columns of fruit and animals.
#include "courses/Exhibits.h"
#include "facts/module_Math/GamemodelUI/courses/course44/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course44::wording;

// Shared by the painted background and the doors. There have to be as many dwellers in rooms() as
// floors times rooms, or two doors of a round would hide the same one.
constexpr int floors = 2;
constexpr int roomsPerFloor = 4;
constexpr double surface = 290;
// The area of the doors. The bands of the floors reach further left, where their name plates and
// the ladder stand.
constexpr Rect burrow{290, 330, 950, 440};

// Painted from back to front: the soil and the grass strip come after the house and the tree, and
// the strip starts 8 above `surface`, so it covers their feet.
Art underground() {
  Art art = sky()
                .add(cloud(110), {1010, 186})
                .add(onGround(picture("house-with-garden", 160)), Point{760, surface - 4});
  art.add(picture("deciduous-tree", 150).standing(), Point{1180, surface});
  art.rect({0, surface, board.width, board.height - surface}, gradient(0xB9855A, 0x8A5F3E))
      .rect({0, surface - 8, board.width, 26}, 0x7CCB62);
  // rooms() divides `burrow` with the same call. A different gap here would leave the doors off
  // their bands.
  for (int floor = 1; const Rect level : rowsOf(burrow, floors, 24)) {
    // From x 24 to 1256, which is 16 past the right edge of the burrow.
    art.rect({24, level.y, burrow.right() - 8, level.height}, 0xE9CB9E, 40)
        .add(lozenge(concat("地下第", floor++, "层"), {206, 56}, 0x6B4226),
             Point{136, level.centre().y});
  }
  // The rungs run from y 298 in steps of 36 to 730; the next would be at 766, past the limit of
  // 750.
  for (double y = surface + 8; y < burrow.bottom() - 20; y += 36) {
    art.line({246, y}, {280, y}, stroke(0x8A5A33, 6));
  }
  return art.path(concat("M246 ", surface - 20, 'V', burrow.bottom(), "M280 ", surface - 20, 'V',
                         burrow.bottom()),
                  stroke(0x8A5A33, 7));
}

/// Closed on frame 1; then the door swings open on whoever lives there.
Timeline room(const std::string& buttonName, int number, Color paint, const std::string& dweller) {
  // Length of the clip and the frame it ends on. The door is fully open 4 frames earlier.
  constexpr int opened = 14;
  constexpr double halfWidth = 86;
  // Used for both the opening and the door, so the closed door covers the opening exactly. Its
  // half width of 86 has to agree with `halfWidth`.
  constexpr const char* arch = "M-86 96V-20A86 70 0 0 1 86 -20V96Z";
  const Art door = Art()
                       .path(arch, Style(paint).outlined(0x6B4226, 6))
                       .add(panel({-54, -44, 108, 62}, colors::cream, 16))
                       .add(lettering(concat(number, "号"), 44), Point{0, -13})
                       .circle({56, 50}, 10, colors::sun);
  Timeline clip(opened);
  // Added before the door, so it lies behind it, and starting on frame 2, so that nothing of the
  // dweller is there while the door is closed.
  clip.add(Art()
               .path(arch, Style(0xFFF0C8).outlined(0x6B4226, 6))
               .add(picture(dweller, 124).standing(), Point{8, 90}))
      .from(2);
  // The drawing is moved right by half its width and placed that much to the left, which puts its
  // origin on the left edge. Narrowing it to 0.14 thus swings it about that edge instead of
  // shrinking it towards the middle.
  clip.add(buttonName, button(door.moved({halfWidth, 0})), {-halfWidth, 0})
      .animate(1, opened - 4, Pose{{-halfWidth, 0}, 0.14, 1});
  return clip.stopOn(1).stopOn(opened);
}

PracticeMovie rooms() {
  const char* dwellers[] = {"rabbit", "mouse",    "hedgehog", "ant",
                            "badger", "chipmunk", "snail",    "beaver"};
  PromptCheck prompts(wording::practiceA);
  const auto scene = [&](int askedFloor, int askedRoom, Color paint) {
    prompts.nextNames(concat(askedFloor, "层的", askedRoom, "号"));
    Scene doors;
    doors.mascotAt = {400, surface};
    doors.mascotSize = 150;
    for (int index = 0; index < floors * roomsPerFloor; ++index) {
      // Floors and rooms count from 1, the index from 0: index 6 is floor 2, room 3, the answer of
      // the first round, held in "mc7".
      const int floor = index / roomsPerFloor + 1;
      const int number = index % roomsPerFloor + 1;
      const Rect place =
          columnsOf(rowsOf(burrow, floors, 24)[floor - 1], roomsPerFloor)[number - 1];
      const bool isAsked = floor == askedFloor && number == askedRoom;
      // Adding the asked room moves the dwellers along. The rounds ask for rooms 3, 2, 4 and 1, so
      // a door hides someone else each time: behind the first door the ant comes first, then the
      // hedgehog.
      doors.holder(
          concat("mc", index + 1),
          room(isAsked ? "rightBtn" : "wrongBtn", number, paint, dwellers[(index + askedRoom) % 8]),
          place.centre() + Point{0, 5});
    }
    return doors;
  };
  return PracticeMovie(underground(), wording::practiceA)
      .scenes({scene(2, 3, colors::red), scene(1, 2, colors::blue), scene(1, 4, colors::green),
               scene(2, 1, colors::purple)});
}

// Counted from 1, row first, whereas the prompt names the column first. The comparison is what
// lets grid() look a cell up among the asked ones.
struct Cell {
  int row;
  int column;
  bool operator==(const Cell&) const = default;
};

/// Four rows of four. The cells that the prompts ask for are "btn0" to "btn3". Each round shows the
/// pictures in other cells.
PracticeMovie grid(Backdrop place, const Prompts& wording, Color frame,
                   const std::vector<Cell>& asked, const std::array<const char*, 16>& pictures) {
  // Has to remain 4 as long as there are 16 pictures, since `count` is its square.
  constexpr int side = 4;
  constexpr Rect cells{490, 216, 680, 552};
  PromptCheck prompts(wording);
  for (const auto [row, column] : asked) {
    prompts.nextNames(concat("第", column, "列第", row, "行"));
  }
  const int count = side * side;
  std::vector<Scene> rounds(asked.size());
  for (int turn = 0; Scene & scene : rounds) {
    // The frame leaves 166 on the left for the row labels and 72 on top for the column labels, and
    // a margin of 16 on the other two sides.
    Art labels = panel({cells.x - 166, cells.y - 72, cells.width + 182, cells.height + 88}, frame);
    for (int row = 1; const Rect line : rowsOf(cells, side, 10)) {
      labels.add(lozenge(concat("第", row, "行"), {136, 54}, colors::orange),
                 Point{cells.x - 82, line.centre().y});
      for (int column = 1; const Rect box : columnsOf(line, side, 10)) {
        // The columns are the same in every row, so their labels are added during the first row
        // alone.
        if (row == 1) {
          labels.add(lozenge(concat("第", column, "列"), {136, 54}, colors::blue),
                     Point{box.centre().x, cells.y - 35});
        }
        const auto found = std::ranges::find(asked, Cell{row, column});
        // A step of five moves every picture to another row and another column.
        const int shown = ((row - 1) * side + column - 1 + turn * 5) % count;
        // The names belong to the cells and stay put while the pictures move. For the fruit, row
        // 2, column 1 is "btn1" in each round, but shows picture 4, the strawberry, in the first
        // and picture 9, the cherries, in the second.
        scene.card(found == asked.end() ? "wrongBtn" : concat("btn", found - asked.begin()),
                   picture(pictures[shown], 112), box, colors::white);
        ++column;
      }
      ++row;
    }
    scene.add(labels);
    ++turn;
  }
  return PracticeMovie(place, wording).scenesInTurn(rounds);
}

PracticeMovie fruit() {
  // No asked cell has the same row and column number, so mixing up the two leads to a different
  // cell. The same holds for the animals.
  return grid(Backdrop::Shop, wording::practiceB, 0xE3B27A, {{1, 2}, {2, 1}, {3, 4}, {4, 3}},
              {"red-apple", "banana", "grapes", "tangerine", "strawberry", "pear", "peach",
               "watermelon", "lemon", "cherries", "kiwi-fruit", "pineapple", "blueberries", "melon",
               "green-apple", "coconut"});
}

PracticeMovie animals() {
  return grid(
      Backdrop::Meadow, wording::practiceC, 0xDDF0C0, {{1, 4}, {2, 3}, {3, 1}, {4, 2}},
      {"cat-face", "dog-face", "rabbit-face", "panda", "pig-face", "cow-face", "tiger-face", "frog",
       "monkey-face", "lion", "bear", "fox", "koala", "chicken", "mouse-face", "horse-face"});
}

const CourseRecipe course(44, rooms, fruit, animals);

}  // namespace
}  // namespace kit::courses
