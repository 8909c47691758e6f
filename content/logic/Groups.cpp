// Logic game 2: which of two groups is the one in the frame? They differ in one thing.
#include "drills/Pieces.h"
#include "facts/com/utils/UtilRandom.h"
#include "logic/LogicGames.h"
#include "platform/base/Random.h"

namespace kit::logic {
namespace {

using drills::cellOf;
using Names = std::vector<std::string>;

// The orange panel, the cream rectangle and the centre of the scattered things are all derived
// from this one box, so moving it moves them together.
constexpr Rect frameBox{250, 156, 948, 370};
constexpr double choiceRow = 666;

/// Each puzzle takes its things, and the stranger in the wrong group, from one family.
const Names families[] = {
    {"red-apple", "banana", "grapes", "watermelon", "pear", "strawberry"},
    {"cat-face", "dog-face", "panda", "frog", "pig-face", "monkey-face"},
    {"automobile", "bus", "airplane", "sailboat", "rocket", "tractor"},
    {"tropical-fish", "crab", "octopus", "dolphin", "turtle", "spouting-whale"},
    {"carrot", "tomato", "eggplant", "ear-of-corn", "broccoli", "mushroom"},
    {"teddy-bear", "balloon", "kite", "drum", "robot", "wrapped-gift"},
    {"doughnut", "lollipop", "shortcake", "soft-ice-cream", "cookie", "candy"},
    {"butterfly", "honeybee", "lady-beetle", "snail", "bug", "ant"},
    {"t-shirt", "jeans", "dress", "socks", "billed-cap", "gloves"},
    {"pencil", "scissors", "backpack", "open-book", "artist-palette", "triangular-ruler"},
};

Art lineUp(const Names& names) {
  const int count = static_cast<int>(names.size());
  // Boards pass three to five names here: three would give 146.7 and are held at 130, four get 110
  // and five get 88. The row therefore stays within 440, inside the 480 wide card.
  const double pitch = std::min(440.0 / count, 130.0);
  Art art;
  for (int index = 0; index < count; ++index) {
    art.add(picture(names[index], pitch - 6), cellOf(index, count, count, {}, {pitch, 0}));
  }
  return art;
}

// Spreads the things over 840 of the frame's width, so that more of them stand closer together.
// The clips are named obj0, obj1 and so on, counting from zero.
Timeline scattered(const Names& names, double size) {
  const int count = static_cast<int>(names.size());
  Timeline objects;
  for (int index = 0; index < count; ++index) {
    Timeline object;
    object.add(picture(names[index], size).centred());
    const Point place = cellOf(index, count, count, frameBox.centre(), {840.0 / count, 0});
    // Even places go 62 up and odd ones 62 down, which makes a zigzag and leaves neighbours more
    // room than a straight row would.
    objects.add(concat("obj", index), object, place + Point{0, index % 2 == 0 ? -62 : 62});
  }
  return objects;
}

Timeline boardOf(int level) {
  using app::com::utils::UtilHelp::randomArray;
  Timeline clip = emptyBoard(2, "下面哪一组和框里的一样？");
  const std::vector<int> sides = rightPlaces(clip.frames(), 2);
  // `things` is a copy, so shuffling and cutting it leaves the constant table whole for the next
  // level's board.
  for (int frame = 1; Names things : families) {
    // Level 1 gives four things on odd frames and three on even ones; level 2 gives five and four.
    // A family has six, so even the largest group leaves one over to be the stranger.
    const int count = 2 + level + frame % 2;
    randomArray(things);
    // This must come before the cut below. The last name is dropped there, so the stranger cannot
    // also be among the things in the frame.
    const std::string stranger = things.back();
    things.resize(count);
    clip.add("objs_mc", scattered(things, level == 1 ? 160 : 124)).on(frame).passive();
    for (int side = 0; side < 2; ++side) {
      const bool isRight = side == sides.at(frame - 1);
      Names group = things;
      if (!isRight) {
        // One swapped name is the whole difference between the two groups; their sizes stay equal.
        group.at(Random::current().between(0, count - 1)) = stranger;
      }
      // The right group is shuffled as well, so neither the order in the frame nor the stranger's
      // place gives the answer away.
      randomArray(group);
      clip.add(isRight ? "rightBtn" : "wrongBtn", choiceCard(lineUp(group), {480, 180}),
               cellOf(side, 2, 2, {puzzleMiddle, choiceRow}, {540, 0}))
          .on(frame);
    }
    ++frame;
  }
  return clip;
}

const Recipe recipe("logic/game2", [](Site& site) {
  Movie screen = playScreen(indoors(0xD9F0FA, 0xEBC38F));
  // The panel is 14 larger on each side than the cream rectangle laid over it, and that margin is
  // the orange rim. Both go in before the boards, so that the things lie on top.
  screen.add(panel(frameBox.grown(14), colors::orange));
  screen.add("kuang_mc", Art().rect({{}, frameBox.size()}, colors::cream, 22), frameBox.origin());
  addBoards(screen, {boardOf(1), boardOf(2)}, {puzzleMiddle, 550});
  writeGame(site, 2, screen,
            {116, Instrument::Pluck,
             "G5 E5 G5 C6 | A5 E5 A5:2 | F5 A5 C6 A5 | G5 D5 G5:2 | "
             "E5 G5 C6 G5 | A5 F5 C5:2 | D5 F5 G5 B5 | C6:3 -",
             "C Am F G C F G C"});
});

}  // namespace
}  // namespace kit::logic
