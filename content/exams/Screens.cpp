// The list of papers, the desk at which one is sat, and its popups.
#include "drills/Pieces.h"
#include "facts/module_Math/Keypad.h"
#include "facts/module_Math/examModule/ExamFacts.h"

namespace kit::exams {
namespace {

using namespace app::module_Math::examModule;
using drills::cellOf;
namespace keypad = app::module_Math::keypad;

// Builds one paper's tile with two looks: frame 1 is the coloured one, frame 2 the grey one with a
// lock. The name is added without a frame of its own, so it stays over both. The clip stops on
// frame 1, so a tile looks open until something moves it to frame 2.
Timeline tile(Color color) {
  constexpr Rect box = Rect::around({}, {490, 120});
  constexpr Point badge{box.x + 58, 0};
  Timeline clip(2);
  clip.add(panel(box, colors::cream, 28).add(disc(88, color, picture("memo", 56)), badge)).on(1);
  clip.add(panel(box, 0xE9EBEF, 28).add(disc(88, colors::grey, picture("locked", 56)), badge))
      .on(2);
  // With the box centred on its origin the left edge is -245, so the text starts at -129 and is
  // 360 wide. It ends at 231, which leaves 14 before the right edge. The text starts empty.
  clip.add("name_txt",
           Text("", {box.x + 116, -40, box.width - 130, 80}, 30, colors::ink).aligned(Align::Left));
  return clip.stopOn(1);
}

Movie paperList() {
  Movie movie;
  movie.add(drills::lawn());
  Timeline title(2);
  addTitle(title, "考试");
  movie.add("state_mc", title).passive();
  addLeaveButton(movie);
  // Names count from 1 while colours and cells count from 0, so the first tile is mc1 in cell 0.
  // Steps of 516 by 142 leave gaps of 26 and 22 around tiles of 490 by 120.
  for (int index = 0; index < pagePaperNum; ++index) {
    movie.add(concat("mc", index + 1), tile(drills::rainbowAt(index)),
              cellOf(index, pagePaperNum, 2, {640, 424}, {516, 142}));
  }
  movie.add("s_btn", roundButton(Glyph::Previous, colors::blue), drills::previousPagePlace);
  movie.add("x_btn", roundButton(Glyph::Next, colors::blue), drills::nextPagePlace);
  drills::addReadout(movie, "currentPage_txt", "1/13", {540, 720, 200, 60},
                     picture("open-book", 64));
  return movie;
}

Movie desk() {
  constexpr Size keySize{100, 76};
  constexpr Size buttonSize{212, 80};
  constexpr double middle = 1018;
  // Twenty cells in four columns. Steps of 110 by 86 leave 10 between keys of 100 by 76, so
  // keySize can't grow by more than that without keys touching.
  const auto keyPlace = [](int index) { return cellOf(index, 20, 4, {middle, 318}, {110, 86}); };
  const auto buttonPlace = [](int index) { return cellOf(index, 4, 2, {middle, 640}, {222, 94}); };
  Movie movie;
  movie.add(drills::lawn());
  movie.add(panel(sheetView.grown(6), colors::white, 14));
  movie.add(panel({782, 84, 472, 657}));
  Timeline area;
  area.add(Art().rect(sheetView, colors::white));
  movie.add("paper_sp", area).passive();
  movie.add("exit_btn", roundButton(Glyph::Back, colors::orange, 72), {68, 42});
  movie.add(Text("上下滑动试卷，做完再交卷", {130, 14, 600, 56}, 30, colors::ink));
  drills::addClock(movie, "time_txt", {782, 14, 250, 58});
  drills::addReadout(movie, "scores_txt", "", {1050, 14, 204, 58}, picture("trophy", 64),
                     colors::red);

  int index = 0;
  // The running index is used again after the loop: it then equals the number of keys and so names
  // the next free cell, where the eraser goes. Labels that parse as integers get blue keys, the
  // others purple.
  for (const auto& [word, types] : examKeys) {
    const std::string label(types);
    const Color color = parseInteger(label) ? colors::blue : colors::purple;
    movie.add(concat(word, keypad::suffix),
              button(keyFace(keySize, color).text(label, {0, -3}, 42, colors::white, Face::Bold)),
              keyPlace(index++));
  }
  // The eraser covers two cells: 100 + 10 + 100 gives its width of 210, and half a step, 55, moves
  // its centre between them. The cell to its right in the same row must therefore be free.
  movie.add(concat(keypad::eraser, keypad::suffix),
            labelButton("删除", {210, keySize.height}, colors::red),
            keyPlace(index) + Point{55, 0});

  // The order sets the cell of each button, and the veils below refer to those cells by number.
  // Moving a row here means changing the veils too.
  const std::tuple<const char*, const char*, Color> buttons[] = {
      {"jiaojuan_btn", "交卷", colors::green},
      {"rankList_btn", "排行榜", colors::orange},
      {"again_btn", "再做一次", colors::green},
      {"answer_btn", "看答案", colors::blue}};
  for (int place = 0; const auto& [name, label, color] : buttons) {
    movie.add(name, labelButton(label, buttonSize, color), buttonPlace(place++));
  }
  // Pales the buttons that do nothing at the moment.
  const Art veil = Art().rect(Rect::around({}, buttonSize).grown(4), Color{0xFFF8E7, 0.7});
  // Frame 1 pales cells 2 and 3, again_btn and answer_btn; frame 2 pales cell 0, jiaojuan_btn.
  // Cell 1, rankList_btn, stays bright in both. The clip must come after the buttons to lie over
  // them.
  Timeline state(2);
  state.add(veil, buttonPlace(2)).on(1);
  state.add(veil, buttonPlace(3)).on(1);
  state.add(veil, buttonPlace(0)).on(2);
  movie.add("mc", state.stopOn(1)).passive();

  // A loop of one second with the bar drawn for the first 0.6, which makes it blink. It starts at
  // x -20, outside the board, and is added last so that it lies above the paper.
  Timeline caret(framesIn(1));
  caret.add(Art().rect({0, 10, 3, 44}, colors::orange)).until(framesIn(0.6));
  movie.add("cursor_mc", caret, {-20, 0}).passive();
  return movie;
}

// Callers add their own parts to the returned movie, so these always lie above the dimming and the
// card.
Movie popup(Rect card) {
  Movie movie;
  movie.add(Art().rect(board, drills::dimming));
  movie.add(panel(card));
  return movie;
}

Movie answerKey() {
  Movie movie = popup({132, 95, 1016, 570});
  movie.add(Art().rect(keyView.grown(4), Style(colors::white).outlined(colors::sand, 3), 10));
  movie.add(Text("参考答案", {860, 170, 270, 70}, 46, colors::orange, Face::Bold));
  movie.add(livingMascot(Mood::Thinking), {990, 600}).passive();
  movie.add("close_btn", roundButton(Glyph::Cross, colors::red, 84), {1130, 110});
  return movie;
}

// Shared by the passing and failing popups. Only the title, mood, icon and the name of the readout
// differ; time_txt and closed_btn keep the same names in both.
Movie result(const std::string& title, Mood mood, const std::string& field, const char* icon) {
  Movie movie = popup({280, 150, 720, 500});
  movie.add(Text(title, {320, 180, 640, 90}, 54, colors::orange, Face::Bold));
  movie.add(livingMascot(mood), {440, 570}).passive();
  drills::addReadout(movie, field, "", {610, 305, 330, 76}, picture(icon, 64), colors::red);
  drills::addClock(movie, "time_txt", {610, 400, 330, 76});
  movie.add("closed_btn", labelButton("好的", {260, 88}, colors::green), {775, 560});
  return movie;
}

// Adds two star bursts to the shared popup, the right one 0.8 seconds after the left. They lie
// above the button, hence passive.
Movie pass() {
  Movie movie = result("100分，真棒！", Mood::Cheering, "rank_txt", "trophy");
  Timeline fireworks(framesIn(3));
  addStarBurst(fireworks, {250, 200}, 1);
  addStarBurst(fireworks, {1030, 220}, framesIn(0.8));
  movie.add("yanhua_mc", fireworks).passive();
  return movie;
}

// The failing popup needs nothing beyond result(), so it is built right here.
const Recipe recipe("exams/screens", [](Site& site) {
  const std::string folder = moduleRoot + "/examModule/";
  site.movie(folder + "examModule", paperList());
  site.movie(folder + "exam", desk());
  site.movie(folder + "answerShow", answerKey());
  site.movie(folder + "pass", pass());
  site.movie(folder + "fail", result("再试一次，加油！", Mood::Encouraging, "scores_txt", "memo"));
  site.sound(drills::soundPath("examPass"), effect(Effect::Fanfare));
  site.speech(drills::soundPath("examFail"), "看看哪里错了，再试一次吧。");
});

}  // namespace
}  // namespace kit::exams
