// The four fact tables with their songs, and the choice among them.
#include "drills/Chant.h"
#include "drills/Pieces.h"

namespace kit::drills {
namespace {

// One tile of a table. Its place is given as a cell counted from 0, which tiles turns into a
// position, so a fact does not depend on the size of the grid.
struct Fact {
  int a;
  int b;
  int column;
  int row;
  /// The facts of one family share a colour.
  int family;
  /// Empty for a fact that the song leaves out.
  std::string line;
};

// What tells one table from another; tiles, tableMovie and song work from this alone. The facts
// must not be empty, and the last one must lie in the bottom row, since tiles takes the number of
// rows from it.
struct Table {
  const char* name;
  Operation operation;
  /// In reading order.
  std::vector<Fact> facts;
  double textSize;
  /// Where the grid leaves room for the mascot.
  std::optional<Point> mascotFeet;
};

constexpr Rect grid{16, 136, 1248, 652};
constexpr Point besideStairs{1090, 420};

// A staircase of 45 facts, with the sums 2 to 10 on rows 0 to 8. The row for 5 reads 4+1, 3+2,
// 2+3, 1+4, so the first number falls as the column grows.
Table addition() {
  Table table{"jia", operations[0], {}, 25, besideStairs};
  for (int sum = 2; sum <= 10; ++sum) {
    for (int b = 1; b < sum; ++b) {
      table.facts.push_back({sum - b, b, b - 1, sum - 2, sum, concat(sum - b, '+', b, '=', sum)});
    }
  }
  return table;
}

// A staircase of 66 facts in eleven rows, from 0-0 to 10-10. Taking away 0 has a column of its
// own, so here the column is b itself, where addition uses b - 1.
Table subtraction() {
  Table table{"jian", operations[1], {}, 21, besideStairs};
  for (int a = 0; a <= 10; ++a) {
    for (int b = 0; b <= a; ++b) {
      table.facts.push_back({a, b, b, a, a, concat(a, '-', b, '=', a - b)});
    }
  }
  return table;
}

/// The song is the rhyme that children learn, which has each pair once, the smaller factor first.
Table multiplication() {
  const auto said = [](int number) { return writtenOut(concat(number)); };
  Table table{"cheng", operations[2], {}, 25, {}};
  for (int b = 1; b <= 9; ++b) {
    for (int a = 1; a <= 9; ++a) {
      // What stands between the factors and the product depends on the product's size. 2×3 makes 6
      // and gets 得, 2×5 makes exactly 10 and gets 一, and 3×4 makes 12 and gets nothing.
      const char* lead = a * b < 10 ? "得{de2}" : a * b == 10 ? "一" : "";
      // The grid shows all 81 facts, but a pair with the larger factor first gets no line. That
      // leaves 45 lines for the song, squares included.
      const std::string line = a <= b ? concat(said(a), said(b), lead, said(a * b)) : "";
      table.facts.push_back({a, b, a - 1, b - 1, b, line});
    }
  }
  return table;
}

// Holds the divisions without remainder of numbers up to 10, which makes 27 facts. There is no
// staircase: index runs on from one divisor to the next and fills rows of five, so the last fact,
// 10÷10, has index 26 and lies in row 5, column 1.
Table division() {
  constexpr int columns = 5;
  Table table{"chu", operations[3], {}, 40, {}};
  for (int b = 1, index = 0; b <= 10; ++b) {
    for (int a = b; a <= 10; a += b, ++index) {
      table.facts.push_back(
          {a, b, index % columns, index / columns, b, concat(a, "÷", b, '=', a / b)});
    }
  }
  return table;
}

/// At rest, under the pointer, selected.
Timeline tile(Size size, Color color, double textSize) {
  const Rect box = Rect::around({}, size);
  const auto face = [&](Color fill, Color line, double width) {
    return Art().rect(box, Style(fill).outlined(line, width), size.height / 4);
  };
  Timeline clip =
      flipBook({face(color.lighter(0.82), color, 2.5), face(color.lighter(0.55), color, 3),
                face(colors::sun, colors::orange, 5)});
  // The text starts out empty; the operands are in the name that tiles gives the tile.
  clip.add("txt", Text("", box.grown(-3), textSize, colors::ink));
  return clip;
}

Timeline tiles(const Table& table) {
  constexpr double gap = 7;
  // The widest column is searched for, because in a staircase the rows differ in length. Addition
  // has nine columns and nine rows, so its cells are about 138.7 by 72.4, and each tile is 7 less
  // both ways.
  const Size pitch{grid.width / (std::ranges::max(table.facts, {}, &Fact::column).column + 1),
                   grid.height / (table.facts.back().row + 1)};
  // Ten becomes a single character, so that each operand takes exactly one place in the tile's
  // name. 10-3 is the 59th fact of its table and is named kj_a3_59.
  const auto letter = [](int operand) { return operand == 10 ? "a" : concat(operand); };
  Timeline list;
  for (int order = 1; const Fact& fact : table.facts) {
    list.add(
        concat("kj_", letter(fact.a), letter(fact.b), '_', order++),
        tile({pitch.width - gap, pitch.height - gap}, rainbowAt(fact.family), table.textSize),
        grid.origin() + Point{(fact.column + 0.5) * pitch.width, (fact.row + 0.5) * pitch.height});
  }
  return list;
}

/// The table's title, until a fact takes its place.
Timeline enlargedFact(const std::string& title) {
  constexpr Rect box = Rect::around({}, {500, 92});
  constexpr int last = 14;
  Timeline clip(last);
  clip.add(panel(box, colors::cream, box.height / 2));
  // The text field sits in a clip of its own, so that the pulse enlarges the lettering and leaves
  // the panel behind it still.
  Timeline lettering;
  lettering.add("wb_txt", Text(title, box, 62, colors::ink));
  clip.add(lettering).pulse(2, 1.18, last - 2);
  // The clip rests on frame 1 with the title. Once set going it raises "show" on frame 3, just
  // after the pulse begins, and comes to rest on its last frame.
  return clip.stopOn(1).at(3, Step::raise("show")).stopOn(last);
}

Movie tableMovie(const Table& table) {
  constexpr double y = leaveButtonPlace.y;
  constexpr Size key{184, 84};
  constexpr Point manual{770, y}, automatic{970, y};
  const auto ring = [&](Point at) {
    return Art().rect(Rect::around(at, key).grown(7), colors::sun, 28);
  };
  Movie movie;
  movie.add(Art().rect(board, gradient(table.operation.color.lighter(0.55), colors::cream)));
  addLeaveButton(movie);
  movie.add("tip_mc", enlargedFact(concat(table.operation.name, "口诀表")), {404, y});
  // The ring lies around the mode that is on; a label names the other one.
  movie.add("playMode_mc", flipBook({ring(manual), ring(automatic)}).label("zd", 1).label("sd", 2));
  movie.add("sd_btn", labelButton("点读", key, colors::blue, "backhand-index-pointing-up"), manual);
  movie.add("zd_btn", labelButton("连读", key, colors::green, "speaker-high-volume"), automatic);
  movie.add("sound_btn", labelButton("儿歌", key, colors::purple, "musical-notes"), {1170, y});
  movie.add("tileList_mc", tiles(table));
  // Only the two staircases, addition and subtraction, leave a corner free for him.
  if (table.mascotFeet) {
    movie.add(livingMascot(), *table.mascotFeet);
  }
  return movie;
}

Audio song(const Table& table, const std::string& path) {
  std::vector<std::string> lines;
  for (const Fact& fact : table.facts) {
    // Only multiplication has empty lines; the other three tables sing each of their facts.
    if (!fact.line.empty()) {
      lines.push_back(fact.line);
    }
  }
  return chant(lines, path);
}

// The order counts twice: chooser lays out its cards by it, and the recipe below counts its
// numbers along it.
constexpr Table (*tables[])() = {addition, subtraction, multiplication, division};

Movie chooser() {
  Movie movie;
  movie.add(backdrop(Backdrop::Meadow));
  addTitle(movie, "口诀表");
  addLeaveButton(movie);
  movie.add(livingMascot(Mood::Pointing), mascotPlace + Point{20, 60});
  for (int index = 0; const auto describe : tables) {
    const Table table = describe();
    const auto& [name, signText, color] = table.operation;
    // The card's name and the movie's path both come from table.name, as jia_btn and jia do for
    // addition.
    movie.add(concat(table.name, "_btn"),
              card(concat(name, "口诀"), sign(signText, 140, color), {390, 276}, color),
              cellOf(index++, 4, 2, {700, 456}, {424, 310}));
  }
  return movie;
}

const Recipe choice("drills/tables",
                    [](Site& site) { site.movie(moviePath("koujue"), chooser()); });

// The numbers run from 1 to the count of tables, hence the step back by one for the array.
const Recipe each("drills/table", 1, std::size(tables), [](Site& site, int number) {
  const Table table = tables[number - 1]();
  site.movie(moviePath(table.name), tableMovie(table));
  // One path serves both as the sound's place on the site and as what chant is told, so the two
  // cannot drift apart.
  const std::string path = soundPath(concat(table.name, "KouJue"));
  site.sound(path, song(table, path));
});

}  // namespace
}  // namespace kit::drills
