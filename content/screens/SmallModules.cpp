// The answer keypad, the message popup and the exam's ranking popup.
#include "facts/module_Math/Keypad.h"
#include "windows/RankTable.h"

namespace kit {
namespace {

namespace keypad = app::module_Math::keypad;

// One row of keys from left to right in the order of keypad::keys, then the eraser. Names,
// characters, suffix and area all come from the keypad facts, so a key is added or renamed there.
Movie answerKeypad() {
  constexpr Rect tray = keypad::area;
  constexpr Size keySize{70, 80};
  // Keys are 70 wide, so 6 is left between neighbours.
  constexpr double pitch = 76;
  constexpr double eraserWidth = 100;
  Movie movie;
  movie.add("tray", Art().rect(tray, colors::ink.lighter(0.12), 26));
  // The centre of the next key, moved on after each one. The first key's left edge lies 12 inside
  // the tray.
  Point at{tray.x + 12 + keySize.width / 2, tray.centre().y};
  for (const auto& [word, character] : keypad::keys) {
    // In ASCII the digits and '.' come before 'A', so they turn blue and letters purple.
    const Color color = character >= 'A' ? colors::purple : colors::blue;
    Art face = keyFace(keySize, color);
    // The point is drawn as a dot below the key's middle and not set as text.
    if (character == '.') {
      face.circle({0, 10}, 6, colors::white);
    } else {
      face.text(concat(character), {0, -4}, 44, colors::white, Face::Bold);
    }
    movie.add(concat(word, keypad::suffix), button(face), at);
    at.x += pitch;
  }
  Art eraser = keyFace({eraserWidth, keySize.height}, colors::orange);
  eraser.path("M-32 -4L-14 -23H30V15H-14Z", Style(colors::white).outlined(colors::white, 5));
  eraser.add(glyph(Glyph::Cross, 28, colors::orange), {6, -4});
  // After the loop `at` is where another 70-wide key would go. The eraser is 100 wide, so its
  // centre moves 15 further right, which keeps the gap of 6 before it.
  movie.add(concat(keypad::eraser, keypad::suffix), button(eraser),
            at + Point{(eraserWidth - keySize.width) / 2, 0});
  return movie;
}

/// A card over the dimmed screen, with "close_btn" on its corner.
Movie popup(Rect card, const Art& face) {
  // `face` is placed by its own coordinates, so it must already be drawn at `card`; `card` itself
  // only places the close button. That button goes in last, to lie over the face.
  Movie movie;
  movie.add(Art().rect(board, Color{0x2B2118, 0.55}));
  movie.add(face);
  movie.add("close_btn", roundButton(Glyph::Cross, colors::red, 84),
            {card.right() - 16, card.y + 16});
  return movie;
}

// "txt" starts empty, and it wraps because the length of the message is not known here.
Movie messagePopup() {
  constexpr Rect card{310, 240, 700, 320};
  Movie movie = popup(card, panel(card, colors::cream, 40));
  movie.add("txt", Text("", card.grown(-70), 36, colors::ink).wrapping());
  movie.add(livingMascot(Mood::Pointing, 210), {card.x - 24, card.bottom() + 30});
  return movie;
}

/// One frame to a page, showing its number.
Timeline pageDisplay(Point at) {
  // A higher page number has no frame to show.
  constexpr int mostPages = 200;
  std::vector<Thing> pages;
  // Counts from 1, so that page 7 is on the seventh frame.
  for (int page = 1; page <= mostPages; ++page) {
    Timeline frame;
    frame.add("page",
              Text(concat("第 ", page, " 页"), Rect::around(at, {240, 48}), 30, colors::ink));
    pages.emplace_back(frame);
  }
  return flipBook(pages);
}

// Builds the table from the same parts used for its head: one list of columns serves both, so
// titles and cells stay in line. The widths add up to 750 and must stay within the head's 760.
Movie examRanking() {
  constexpr Rect card{190, 70, 900, 690};
  constexpr Rect head{260, 128, 760, 50};
  constexpr Rect rowBox{0, 0, head.width, 46};
  // Rows are 46 high, so a strip of 5 shows between them.
  constexpr double pitch = 51;
  const std::vector<ranks::Column> columns{
      {"user", "小朋友", 270}, {"time", "用时（秒）", 180}, {"playTime", "日期", 300}};
  Movie movie = popup(card, ranks::titledCard(card, "考试排行榜"));
  movie.add(ranks::head(head, columns));

  Timeline row;
  row.add(ranks::stripe(rowBox));
  ranks::addCells(row, rowBox, columns);
  const Point rows{head.x, head.bottom() + 8};
  // At the place of the first row, and added before the rows.
  movie.add(ranks::emptyNote(rowBox), rows);
  for (int index = 0; index < ranks::rowsPerPage; ++index) {
    // One row is built and added again under each name, counting from 0: p0_mc lies at y = 186 and
    // p1_mc at 237.
    movie.add(concat('p', index, "_mc"), row, rows + Point{0, index * pitch});
  }
  // No place is given, because pageDisplay already sets its text at the given point of the screen.
  movie.add("mc_mc", pageDisplay({card.centre().x, card.bottom() - 36}));
  movie.add("s_btn", roundButton(Glyph::Previous, colors::blue), {card.x, card.centre().y});
  movie.add("x_btn", roundButton(Glyph::Next, colors::blue), {card.right(), card.centre().y});
  return movie;
}

// The last two land in others_ui, the keypad directly under the module's root.
const Recipe smallModules("screens/SmallModules", [](Site& site) {
  site.movie(moduleRoot + "/keyboard", answerKeypad());
  site.movie(moduleRoot + "/others_ui/box", messagePopup());
  site.movie(moduleRoot + "/others_ui/rankList", examRanking());
});

}  // namespace
}  // namespace kit
