// Logic game 4: which picture fits the shadow? On level 2 the three are of one kind.
#include "drills/Pieces.h"
#include "logic/LogicGames.h"

namespace kit::logic {
namespace {

/// The first one casts the shadow.
using Puzzle = std::array<const char*, 3>;

constexpr Puzzle unlike[] = {
    {"elephant", "banana", "sailboat"},   {"butterfly", "automobile", "pear"},
    {"airplane", "rabbit", "red-apple"},  {"umbrella", "turtle", "guitar"},
    {"teddy-bear", "carrot", "bus"},      {"crab", "tulip", "house"},
    {"cactus", "duck", "teapot"},         {"giraffe", "mushroom", "bell"},
    {"star", "crescent-moon", "balloon"}, {"evergreen-tree", "snail", "t-shirt"},
};
// The same shape of table as above. The first name is again the answer, and the round is the
// position in the table.
constexpr Puzzle alike[] = {
    {"horse", "two-hump-camel", "pig"},          {"rooster", "duck", "penguin"},
    {"dolphin", "tropical-fish", "octopus"},     {"helicopter", "airplane", "rocket"},
    {"pineapple", "pear", "strawberry"},         {"cat", "chipmunk", "rabbit"},
    {"guitar", "trumpet", "saxophone"},          {"t-rex", "sauropod", "crocodile"},
    {"tractor", "automobile", "delivery-truck"}, {"hammer", "wrench", "scissors"},
};

constexpr Point shadowPlace{puzzleMiddle, 300};
constexpr double choiceRow = 630;
constexpr double pictureSize = 180;

Point choicePlace(int index) {
  return drills::cellOf(index, 3, 3, {puzzleMiddle, choiceRow}, {330, 0});
}

// Takes a table of exactly ten puzzles; one of another length does not compile.
Timeline boardOf(const Puzzle (&puzzles)[10]) {
  // In the order of a puzzle's names, so the caster always gets "rightMC".
  constexpr const char* names[] = {"rightMC", "wrongMC1", "wrongMC2"};
  Timeline clip = emptyBoard(4, "这是谁的影子？点一点它。");
  const std::vector<int> places = rightPlaces(clip.frames(), 3);
  for (int frame = 1; const Puzzle& puzzle : puzzles) {
    const Art caster = picture(puzzle[0], pictureSize * 1.2).centred();
    // Both frames come from the same drawing, so the picture appears exactly where its shadow was.
    clip.add("destMC", flipBook({caster.silhouette(colors::ink), caster}), shadowPlace).on(frame);
    for (int index = 0; index < 3; ++index) {
      Timeline choice = button(picture(puzzle[index], pictureSize).centred());
      // The whole square takes presses, which lets thin or open shapes be hit beside their lines.
      choice.touchArea(Rect::around({}, {pictureSize, pictureSize}));
      // The wrong choices follow the right one round the three places. If it stands at 2, they
      // take 0 and 1, so no two share a place.
      clip.add(names[index], choice, choicePlace((places.at(frame - 1) + index) % 3)).on(frame);
    }
    ++frame;
  }
  return clip;
}

const Recipe recipe("logic/game4", [](Site& site) {
  Movie screen = playScreen(backdrop(Backdrop::Night));
  screen.add(Art().circle({}, 156, Style(colors::cream).outlined(colors::sun, 10)), shadowPlace);
  // The discs are the same in every round, so they belong to the screen and not to the boards.
  // They come before the boards to lie beneath the pictures.
  for (int index = 0; index < 3; ++index) {
    screen.add(Art().circle({}, 132, Style(colors::white).outlined(colors::blue, 10)),
               choicePlace(index));
  }
  addBoards(screen, {boardOf(unlike), boardOf(alike)}, shadowPlace + Point{240, 0});
  writeGame(site, 4, screen,
            {96, Instrument::Bell,
             "A4 C5 E5:2 | F5 C5 A4:2 | G4 C5 E5 G5 | D5:3 - | "
             "E5 A5 E5 C5 | A4 C5 F5:2 | D5 B4 G4 B4 | A4:3 -",
             "Am F C G Am F G Am", false});
});

}  // namespace
}  // namespace kit::logic
