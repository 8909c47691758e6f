/*
 * Builds the parts that the drills' screens share: paths, cards, signs, readouts, the caret and
 * the drop-downs. Functions that return a piece mostly draw it around the origin and leave the
 * placing to the caller, often by way of cellOf, while the add functions put named clips straight
 * into the timeline they are given. A drop-down takes two calls: addLabelledCombo for each one on
 * the screen, and offerComboEntries on the movie for the entries. Both draw on the same small box
 * and text, so that an entry matches the field above it.
 */
#include "drills/Pieces.h"

namespace kit::drills {
namespace {

// The application sets a drop-down's entries 28 apart, so it is drawn small and enlarged for a
// finger.
constexpr double entryHeight = 28;
// 70 / 28 gives 2.5, so the box is drawn 120 by 28 and appears as 300 by 70.
constexpr double comboScale = comboSize.height / entryHeight;
constexpr Rect entryBox{0, 0, comboSize.width / comboScale, entryHeight};

// The text starts 10 from the left and stops 24 short of the right end, where the arrow has its
// place.
Text entryText() {
  return Text("", {10, 0, entryBox.width - 34, entryHeight}, 14, colors::ink)
      .aligned(Align::Left)
      .mustFit("10000以内");
}

/// Whether a formula holds a 0 or a 1, or one number twice, as 7+0 and 13÷13 do.
bool isDull(std::string formula) {
  // Signs and brackets become blanks, a sign of several bytes one blank for each byte. Splitting
  // can therefore give empty pieces, which are passed over below.
  std::ranges::replace_if(
      formula, [](char c) { return c != '.' && (c < '0' || c > '9'); }, ' ');
  // With 0 and 1 already in the set, one failed insertion covers both cases. In 7+0 the 0 is
  // refused, in 13÷13 the second 13.
  std::set<std::string> seen{"0", "1"};
  return std::ranges::any_of(split(formula, ' '), [&](const std::string& number) {
    return !number.empty() && !seen.insert(number).second;
  });
}

}  // namespace

std::string moviePath(const std::string& name) {
  return moduleRoot + "/operationModule/" + name;
}

std::string soundPath(const std::string& name) {
  return libraryRoot + "/mp3/" + name + ".mp3";
}

Art lawn() {
  return sky().add(hill(400, 40, 0xB5E48C)).add(hill(640, -30, 0x93D66F));
}

// The count only sets the number of rows, rounded up, and so how far the grid reaches above and
// below its centre. Of six cells in three columns at a pitch of 360 by 310, index 4 is in the
// second row and middle column, at {0, 155} from the centre. A last row that is not full starts at
// the left like the others.
Point cellOf(int index, int count, int columns, Point centre, Size pitch) {
  const int rows = (count + columns - 1) / columns;
  const int row = index / columns;
  return centre + Point{(index % columns - (columns - 1) / 2.0) * pitch.width,
                        (row - (rows - 1) / 2.0) * pitch.height};
}

Timeline card(const std::string& title, const Art& face, Size size, Color color) {
  constexpr double rim = 12;
  constexpr double titleHeight = 72;
  const Rect box = Rect::around({}, size);
  const Rect window{box.x + rim, box.y + rim, box.width - 2 * rim, box.height - rim - titleHeight};
  Timeline clip;
  clip.add(panel(box, color).rect(window, colors::cream, 24).add(face, window.centre()));
  clip.add(Text(title, {window.x, window.bottom(), window.width, titleHeight}, 36, colors::white));
  return clip.asButton();
}

// The bar is common to all four signs. The times sign is a plus turned by 45 degrees, and a text
// other than these four comes out as a plus.
Art sign(std::string_view text, double size, Color color) {
  const double reach = size * 0.4;
  const Style pen = stroke(color, size * 0.18);
  Art art;
  art.line({-reach, 0}, {reach, 0}, pen);
  if (text == "÷") {
    art.circle({0, -size * 0.33}, size * 0.12, color).circle({0, size * 0.33}, size * 0.12, color);
  } else if (text != "-") {
    art.line({0, -reach}, {0, reach}, pen);
  }
  return text == "×" ? art.turned(45) : art;
}

void addReadout(Timeline& clip, const std::string& name, const std::string& text, Rect box,
                const Art& icon, Color color) {
  // The round end is as long as the pill is high and holds the icon. A pill of 250 by 68 leaves
  // the text 165, with 17 spare at the right.
  const double end = box.height;
  clip.add(Art()
               .rect(box, Style(colors::white).outlined(colors::sand, 3), end / 2)
               .add(icon.fitted({end * 0.66, end * 0.66}), {box.x + end * 0.56, box.centre().y}));
  clip.add(name, Text(text, {box.x + end, box.y, box.width - end * 1.25, end}, 32, color));
}

void addClock(Timeline& clip, const std::string& name, Rect box) {
  addReadout(clip, name, "00:00:00", box, picture("stopwatch", 64));
}

void addCaret(Timeline& screen) {
  Timeline caret(framesIn(1));
  caret.add(Art().polygon({{1, 29}, {10, 42}, {-8, 42}}, colors::orange));
  // The bar shows for 0.6 of each second, while the small triangle under it stays.
  caret.add(Art().rect({0, 2, 2.5, 23}, colors::orange)).until(framesIn(0.6));
  screen.add("cursor_mc", caret, {-20, 0}).passive();
}

Timeline exampleCard(const std::string& title, const std::function<std::string()>& draw,
                     Color color) {
  std::string example = draw();
  // After 100 redraws the last example is taken even if it is dull, so a kind of question that
  // gives nothing else still gets its card.
  for (int attempt = 0; attempt < 100 && isDull(example); ++attempt) {
    example = draw();
  }
  constexpr Rect box = Rect::around({}, {490, 126});
  // The card reaches from y -63 to 63. The title has the upper 62, and the window runs from -1 to
  // 53, which leaves a margin of 10 below and at the sides.
  constexpr Rect window{box.x + 10, box.y + 62, box.width - 20, box.height - 72};
  Timeline clip;
  clip.add(panel(box, color, 28).rect(window, colors::cream, 20));
  clip.add(Text(title, {window.x, box.y, window.width, window.y - box.y}, 31, colors::white));
  clip.add(Text(example + "=?", window, 32, colors::ink).spaced(3));
  return clip.asButton();
}

// Seven or eight cards make four rows instead of three, so the rows move closer. The cards are 126
// high, which leaves 22 between them at a pitch of 148 and 46 at 172.
Point exampleCardPlace(int index, int count) {
  return cellOf(index, count, 2, {board.centre().x, 440}, {514, count > 6 ? 148 : 172});
}

void addLabelledCombo(Timeline& clip, const std::string& name, const std::string& label, Point at) {
  constexpr double labelWidth = 148;
  clip.add(Text(label, {at, {labelWidth, comboSize.height}}, 32, colors::ink).aligned(Align::Left));
  Timeline combo;
  combo.add("bBtn",
            button(Art().rect(entryBox, Style(colors::white).outlined(colors::blue, 1.4), 8)));
  combo.add("tTxt", entryText());
  Timeline arrow;
  arrow.add(Art().polygon({{-6, -4}, {6, -4}, {0, 5}}, colors::blue));
  // The arrow is drawn pointing down and rests turned by a quarter.
  combo.add("mBullet", arrow, {entryBox.right() - 14, entryHeight / 2}).turned(-90);
  combo.add("mSubHolder", Timeline(), {0, entryHeight + 2});
  // The scale applies to the whole clip, so the parts above are measured in the small box. The
  // empty holder at y 30 ends up 75 below the upper edge.
  clip.add(name, combo, at + Point{labelWidth, 0}).scaled(comboScale);
}

// Needed once in each movie that has drop-downs, however many there are. The second background, a
// pale yellow, is the entry's other state.
void offerComboEntries(Movie& movie) {
  const auto background = [](Color color) {
    return Art().rect(entryBox, Style(color).outlined(colors::blue, 0.8), 3);
  };
  Timeline entry;
  entry.add("beijing", flipBook({background(colors::white), background(colors::sun.lighter(0.5))}));
  entry.add("tTxt", entryText());
  movie.offer("SubMenuItem", entry);
}

}  // namespace kit::drills
