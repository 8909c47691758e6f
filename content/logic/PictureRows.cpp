// Logic game 1: which picture goes on with the row? Levels 1 and 2 repeat two and three pictures;
// on level 3 things turn, grow in number, or follow two rules at once.
#include "drills/Pieces.h"
#include "logic/LogicGames.h"

namespace kit::logic {
namespace {

using drills::cellOf;

// Rows draw their pictures at this size, and the board scales them to its cells and cards
// afterwards.
constexpr double pictureSize = 100;

struct Row {
  /// The last one is asked for.
  std::vector<Art> pictures;
  // Must differ from the last picture, or the round would have two right answers; `ruled` checks
  // that.
  Art wrong;
};

/// `pictureAt` is the rule. The wrong choice is what it gives `slip` places from the one asked for.
Row ruled(int length, int slip, const std::function<Art(int)>& pictureAt) {
  // With a length of 7 and a slip of -1, place 6 is asked for and place 5 is the wrong choice. A
  // positive slip reads beyond the end of the row, so `pictureAt` has to work there as well.
  Row row{{}, pictureAt(length - 1 + slip)};
  for (int index = 0; index < length; ++index) {
    row.pictures.push_back(pictureAt(index));
  }
  // Compares the drawings as SVG text. Two drawings that look the same but are written differently
  // get past it, so a rule has to keep its choices apart by itself.
  if (row.wrong.svg() == row.pictures.back().svg()) {
    throw BuildError("both choices go on with the row");
  }
  return row;
}

/// `unit` is as "AAB", whose letters stand for the names.
Row repeating(std::string_view unit, int length, const std::vector<std::string>& names) {
  const auto letterAt = [&](int index) { return unit[index % unit.size()]; };
  int slip = -1;
  // Walks back to the nearest place with another letter. "AAB" with length 8 asks for place 7, an
  // A; place 6 is an A too, so the slip becomes -2 and place 5 gives the B. The unit needs two
  // different letters, or nothing would end the walk.
  while (letterAt(length - 1 + slip) == letterAt(length - 1)) {
    --slip;
  }
  return ruled(length, slip,
               [&](int index) { return picture(names.at(letterAt(index) - 'A'), pictureSize); });
}

Row turning(const Art& art, int degrees, int length) {
  // The wrong choice is two turns ahead. With 90 degrees and length 7 the answer stands at 540,
  // which looks like 180, and the wrong one at 720, which looks upright. A step of 180 would make
  // both look the same.
  return ruled(length, 2, [&](int index) { return art.turned(index * degrees); });
}

Row counting(const std::string& name, int first, int step, int length) {
  // The wrong heap is the one just before the answer. Starting at 9 with a step of -2 and length
  // 4, the row is 9, 7, 5, 3, and the choices are 3 and 5. The count has to stay above zero up to
  // the last place.
  return ruled(length, -1, [&](int index) {
    const int count = first + index * step;
    Art heap;
    for (int item = 0; item < count; ++item) {
      // Heaps are at most three wide, so nine things make three full lines and two things make a
      // single one.
      heap.add(picture(name, 32), cellOf(item, count, std::min(count, 3), {}, {32, 32}));
    }
    return heap;
  });
}

/// The shapes repeat after `shapes` places and the colours after `hues`. The wrong choice has the
/// right shape.
Row twoRules(int shapes, int hues) {
  // Going back by a whole round of shapes keeps the shape. With 2 shapes and 3 hues, place 6 is a
  // red circle and place 4 a blue one. `shapes` must not be a multiple of `hues`, or the colour
  // would match too, and neither may exceed 3. Both uses repeat after six places, so the seventh
  // picture equals the first.
  return ruled(7, -shapes, [=](int index) {
    const Color color = std::array{colors::red, colors::blue, colors::sun}.at(index % hues);
    return std::array{Art().circle({}, 44, color),
                      Art().polygon({{0, -44}, {48, 40}, {-48, 40}}, color),
                      Art().rect(Rect::around({}, {80, 80}), color, 6)}
        .at(index % shapes);
  });
}

std::vector<Row> rowsOf(int level) {
  if (level == 1) {
    // Lengths of 6 and 7 alternate so that the answer changes: place 5 of "AB" is a B, place 6 an
    // A.
    return {repeating("AB", 7, {"red-apple", "banana"}),
            repeating("AB", 6, {"cat-face", "frog"}),
            repeating("AB", 7, {"sun", "crescent-moon"}),
            repeating("AB", 6, {"automobile", "sailboat"}),
            repeating("AB", 7, {"tulip", "butterfly"}),
            repeating("AB", 6, {"carrot", "rabbit-face"}),
            repeating("AAB", 7, {"strawberry", "grapes"}),
            repeating("AAB", 8, {"balloon", "wrapped-gift"}),
            repeating("ABB", 7, {"chicken", "baby-chick"}),
            repeating("ABB", 8, {"evergreen-tree", "mushroom"})};
  }
  if (level == 2) {
    return {repeating("ABC", 7, {"watermelon", "pear", "cherries"}),
            repeating("ABC", 8, {"panda", "pig-face", "monkey-face"}),
            repeating("ABC", 9, {"bus", "airplane", "bicycle"}),
            repeating("ABC", 8, {"soccer-ball", "basketball", "tennis"}),
            repeating("AABB", 9, {"tropical-fish", "crab"}),
            repeating("AABB", 8, {"star", "red-heart"}),
            repeating("ABAC", 8, {"sunflower", "honeybee", "lady-beetle"}),
            repeating("ABBC", 9, {"doughnut", "lollipop", "shortcake"}),
            repeating("AABC", 9, {"maple-leaf", "four-leaf-clover", "chestnut"}),
            repeating("ABCD", 9, {"tomato", "eggplant", "ear-of-corn", "broccoli"})};
  }
  const Art arrow = Art().polygon(
      {{0, -48}, {36, -6}, {14, -6}, {14, 46}, {-14, 46}, {-14, -6}, {-36, -6}}, colors::purple);
  // Only one corner of the square is red, which is what makes a quarter turn visible.
  const Art quarter = Art()
                          .rect(Rect::around({}, {88, 88}), colors::sun.lighter(0.5))
                          .rect({-44, -44, 44, 44}, colors::red);
  return {turning(arrow, 90, 7),
          turning(arrow.recolored(colors::purple, colors::green), 45, 6),
          turning(quarter, 90, 7),
          turning(picture("lady-beetle", pictureSize), -90, 6),
          counting("red-apple", 1, 1, 5),
          counting("star", 7, -1, 6),
          counting("strawberry", 1, 2, 5),
          counting("red-heart", 9, -2, 4),
          twoRules(2, 3),
          twoRules(3, 2)};
}

Timeline boardOf(int level) {
  constexpr Rect shelf{194, 190, 1066, 230};
  constexpr double choiceRow = 610;
  Timeline clip = emptyBoard(1, "看一看规律，问号那里应该是哪一个？");
  clip.add(panel(shelf));
  const std::vector<int> sides = rightPlaces(clip.frames(), 2);
  for (int frame = 1; const Row& row : rowsOf(level)) {
    const int length = static_cast<int>(row.pictures.size());
    // Nine pictures get a pitch of about 115 and seven about 148. Rows of four or five would get
    // more than 200 and are held at 190.
    const double pitch = std::min((shelf.width - 28) / length, 190.0);
    const Rect cell = Rect::around({}, {pitch - 8, pitch - 8});
    const auto placeOf = [&](int index) {
      return cellOf(index, length, length, shelf.centre(), {pitch, 0});
    };
    const auto tile = [&](int index, const Style& style) {
      // The picture grows with the pitch and so fills the same share of its cell: about 156 of 182
      // at the widest pitch.
      return Art().rect(cell, style, 18).add(row.pictures[index].scaled(pitch / 122));
    };
    // Stops one short, since the last place belongs to the question mark.
    for (int index = 0; index < length - 1; ++index) {
      clip.add(tile(index, Style(colors::white).outlined(colors::sand, 3)), placeOf(index))
          .on(frame);
    }
    const Art asked =
        Art()
            .rect(cell, Style(colors::white).outlined(colors::orange, 5).dashed(12), 18)
            .text("?", {}, 84, colors::orange, Face::Bold);
    const Art solved = tile(length - 1, Style(colors::white).outlined(colors::green, 6));
    // Frame 1 asks and frame 2 shows the answer in the same cell, so the solved row needs no other
    // change.
    clip.add("rightMC", flipBook({asked, solved}), placeOf(length - 1)).on(frame);
    for (int side = 0; side < 2; ++side) {
      // Frames count from 1 but `sides` from 0, hence the shift.
      const bool isRight = side == sides.at(frame - 1);
      const Art& face = isRight ? row.pictures.back() : row.wrong;
      clip.add(isRight ? "rightBtn" : "wrongBtn", choiceCard(face.scaled(1.6), {230, 220}),
               cellOf(side, 2, 2, {puzzleMiddle, choiceRow}, {390, 0}))
          .on(frame);
    }
    ++frame;
  }
  return clip;
}

const Recipe recipe("logic/game1", [](Site& site) {
  Movie screen = playScreen(drills::lawn());
  // The marks go midway between the two choice cards, which leave 160 free there.
  addBoards(screen, {boardOf(1), boardOf(2), boardOf(3)}, {puzzleMiddle, 610});
  writeGame(site, 1, screen,
            {104, Instrument::Marimba,
             "C5 E5 C5 E5 | F5 A5 F5:2 | D5 G5 D5 G5 | E5 G5 E5:2 | "
             "A5 E5 A5 E5 | F5 A5 C6:2 | B5 G5 F5 D5 | C5:3 -",
             "C F G C Am F G C"});
});

}  // namespace
}  // namespace kit::logic
