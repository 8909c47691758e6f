// The number-pattern puzzle: its options, its sheet and its page of tips.
#include "drills/Pieces.h"

namespace kit::logic {
namespace {

constexpr int rowCount = 5;
constexpr Rect paper{110, 140, 1110, 490};
// Works out as 665. The bands and the button on the tips page centre on it.
constexpr double middle = paper.centre().x;
constexpr double buttonsY = 712;
constexpr Size key{250, 96};

/// The application sets its rows on these bands.
Rect band(int row) {
  // Centres run from 204 for row 0 to 564 for row 4. A height of 78 in steps of 90 leaves 12
  // between bands. The sheet, the tips and the ruled paper all ask here, which keeps animals,
  // answers and tips in line.
  return Rect::around({middle, 204.0 + 90 * row}, {paper.width - 40, 78});
}

/// Animals tell the rows apart, since a row's number would read as one of its terms.
Art ruledPaper() {
  Art art = panel(paper);
  // The list needs one animal for each of the `rowCount` rows, since its length decides how many
  // bands are drawn.
  for (int row = 0; const char* animal : {"cat-face", "dog-face", "frog", "panda", "fox"}) {
    const Rect box = band(row++);
    art.rect(box, colors::sand.withAlpha(0.35), 22);
    art.add(picture(animal, 60), {box.x + 52, box.centre().y});
  }
  return art;
}

// Frame 1 is the plain state and frame 2 the chosen one. Both have the same size and origin, so
// the label stays put when the state changes.
Timeline choice(const std::string& label) {
  constexpr Size size{220, 96};
  const Art off =
      Art()
          .rect(Rect::around({}, size), Style(colors::white).outlined(colors::blue, 4), 28)
          .text(label, {}, 36, colors::ink);
  // The tick sits at (98, -40), close to the upper right corner at (110, -48), where it keeps off
  // the label.
  const Art on = labelledKey(label, size, colors::blue).add(rightMark(44), {98, -40});
  return flipBook({off, on}).asButton();
}

Timeline options() {
  constexpr Rect form{270, 170, 940, 560};
  Timeline page;
  addTitle(page, "找规律：选好难度和范围，就开始吧");
  page.add(panel(form));
  page.add(livingMascot(Mood::Pointing), mascotPlace);
  const auto addGroup = [&](const char* group, const char* title, double y,
                            const std::vector<std::string>& labels) {
    page.add(Art().text(title, {form.x + 90, y}, 40, colors::ink));
    for (int index = 0; const std::string& label : labels) {
      // The name holds the group, the index from zero and the number of options, as in
      // "difficulty_0_3" or "size_1_2". Adding an option therefore renames the whole group.
      page.add(concat(group, "_", index, "_", labels.size()), choice(label),
               {form.x + 290 + 245 * index, y});
      ++index;
    }
  };
  addGroup("difficulty", "难度", 290, {"简单", "困难", "混合"});
  addGroup("size", "范围", 440, {"20以内", "100以内"});
  page.add("start_btn", labelButton("开始", {340, 104}, colors::orange, "pencil"),
           {form.centre().x, 620});
  return page;
}

Timeline sheet() {
  Timeline page;
  addTitle(page, "找出每一行的规律，点方框填上数");
  page.add(ruledPaper());
  for (int row = 0; row < rowCount; ++row) {
    const Rect box = band(row);
    // The answer field ends 8 short of the band's right edge, and the row number from zero
    // completes its name. `mustFit` gets "100", the largest number the range options mention,
    // because the field itself is still empty.
    page.add(concat("a", row),
             Text("", {box.right() - 100, box.y, 92, box.height}, 38, colors::blue.darker(0.2))
                 .mustFit("100"));
  }
  // The clock starts at 110 and the last button ends at 1220, the two edges of the paper. The
  // three buttons are 250 wide in steps of 275, so 25 stays free between them.
  drills::addClock(page, "time", Rect::around({paper.x + 125, buttonsY}, {250, 72}));
  page.add("tip_btn", labelButton("提示", key, colors::purple, "light-bulb"), {545, buttonsY});
  page.add("next_btn", labelButton("换题", key, colors::blue, "memo"), {820, buttonsY});
  page.add("ok_btn", labelButton("交卷", key, colors::green, "hundred-points"), {1095, buttonsY});
  return page;
}

Timeline tips() {
  Timeline page;
  addTitle(page, "每一行的规律");
  page.add(ruledPaper());
  for (int row = 0; row < rowCount; ++row) {
    const Rect box = band(row);
    // The text starts 120 into the band, past the animal, which ends at 82. t0 explains the row
    // that a0 answers.
    page.add(concat("t", row),
             Text("", {box.x + 120, box.y, box.width - 140, box.height}, 34, colors::ink)
                 .aligned(Align::Left)
                 .mustFit("第n项-第(n-1)项为固定值，其中n为偶数(2,4,6,8)"));
  }
  page.add("return_btn", labelButton("继续做题", key, colors::green), {middle, buttonsY});
  return page;
}

Movie puzzle() {
  // To the right of the mark's origin, which the longest rows run past.
  constexpr Point markOffset{92, -2};
  Movie movie;
  movie.add(drills::lawn());
  movie.add("xx_mc", options());
  movie.add("show_mc", sheet()).covering();
  movie.add("tip_mc", tips()).covering();
  // Added after the three pages, so that it lies above whichever of them is showing.
  addLeaveButton(movie);
  // Offered under a name rather than placed on the screen. Its first frame is empty, the second
  // has the tick and the third the cross.
  movie.offer("DC",
              flipBook({Art(), rightMark(56).moved(markOffset), wrongMark(56).moved(markOffset)}));
  return movie;
}

const Recipe recipe("logic/patterns",
                    [](Site& site) { site.movie(moduleRoot + "/logicModule/guilv", puzzle()); });

}  // namespace
}  // namespace kit::logic
