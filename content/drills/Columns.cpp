// Column arithmetic: its options and its problem page.
#include "drills/Pieces.h"

namespace kit::drills {
namespace {

// The operands share a right edge at x 56 and lie 46 apart. After the loop y is one row past the
// last operand, so the sign goes to y - row and the rule to y - 16. Two operands lie at 0 and 46,
// which leaves y at 92, the sign at 46 and the rule at 76. Centring comes last, once all the parts
// are in.
Art stacked(const std::vector<std::string>& operands, const std::string& signText, Color color) {
  constexpr double row = 46;
  Art art;
  double y = 0;
  for (const std::string& operand : operands) {
    art.text(operand, {56, y}, 40, colors::ink, Face::Plain, Align::Right);
    y += row;
  }
  art.add(sign(signText, 30, color), {-42, y - row});
  return art.line({-62, y - 16}, {62, y - 16}, stroke(colors::ink, 3)).centred();
}

// The worked example is 96 ÷ 3 = 32, with the quotient 56 above the dividend and in the colour
// that division has in operations.
Art longDivision() {
  return Art()
      .text("3", {-46, 0}, 40, colors::ink)
      .text("9 6", {22, 0}, 40, colors::ink)
      .text("3 2", {22, -56}, 40, colors::purple)
      .path("M62 -28H-18Q-16 6 -30 26", stroke(colors::ink, 3))
      .centred();
}

Timeline options() {
  constexpr Rect form{70, 150, 1140, 600};
  // These names are bound by position, so they hold as long as operations has four entries in the
  // order plus, minus, times, divide.
  const auto& [plus, minus, times, divide] = operations;
  const std::tuple<const char*, const char*, Art, Color> kinds[] = {
      {"jia_btn", plus.name, stacked({"2 5", "1 3"}, plus.sign, plus.color), plus.color},
      {"lianjia_btn", "连加", stacked({"7", "1 2", "3 6"}, plus.sign, colors::red), colors::red},
      {"jian_btn", minus.name, stacked({"4 8", "1 6"}, minus.sign, minus.color), minus.color},
      {"cheng_btn", times.name, stacked({"1 4", "3"}, times.sign, times.color), times.color},
      {"chu_btn", divide.name, longDivision(), divide.color},
  };
  Timeline clip;
  addTitle(clip, "竖式计算");
  clip.add(panel(form));
  clip.add(Text("选一种竖式，开始练习吧！", {form.x, 310, form.width, 60}, 34, colors::ink));
  for (int index = 0; const auto& [name, title, face, color] : kinds) {
    clip.add(name, card(title, face, {200, 300}, color),
             cellOf(index++, 5, 5, {form.centre().x, 550}, {218, 0}));
  }
  addLabelledCombo(clip, "maxNum", "数的范围", {140, 196});
  addLabelledCombo(clip, "jiaNum", "连加个数", {690, 196});
  return clip;
}

/// The application waits for the frames on which the two animations end.
Timeline verdict() {
  // Frame 1 is the resting state, and the two stretches follow it without a gap, 2 to 37 and 38 to
  // 68. The wrong answer's pieces need no end of their own, because the clip is wrongEnd frames
  // long.
  constexpr int right = 2, rightEnd = 37, wrong = 38, wrongEnd = 68;
  constexpr Point feet{140, 730};
  constexpr Point mark{140, 400};
  Timeline clip(wrongEnd);
  clip.label("right", right).label("wrong", wrong).stopOn(1);
  clip.add(livingMascot(Mood::Resting), feet).on(1);
  clip.add(livingMascot(Mood::Cheering), feet).during(right, rightEnd);
  clip.add(livingMascot(Mood::Encouraging), feet).from(wrong);
  addStarBurst(clip, mark, right + 2);
  clip.add(rightMark(140), mark).popIn(right).until(rightEnd);
  clip.add(wrongMark(140), mark).popIn(wrong).shake(wrong + 10, 8);
  return clip;
}

Timeline problemPage() {
  constexpr Rect paper{270, 136, 720, 640};
  constexpr double sideX = 1136;
  constexpr Size key{240, 100};
  Timeline clip;
  addTitle(clip, "点一点方框，填上每一步的数字");
  clip.add(panel(paper));
  addClock(clip, "time", Rect::around({sideX, 176}, {250, 68}));
  const std::tuple<const char*, const char*, Art> counts[] = {
      {"daNum", "回答:0题", picture("pencil", 64)},
      {"rightNum", "答对:0题", rightMark()},
      {"wrongNum", "答错:0题", wrongMark()}};
  // The three readouts lie 80 apart, with their middles at y 272, 352 and 432, below the clock at
  // 176.
  for (int row = 0; const auto& [name, text, icon] : counts) {
    addReadout(clip, name, text, Rect::around({sideX, 272 + 80 * row++}, {250, 68}), icon);
  }
  Timeline problem;
  // The position counts from the middle of the paper, where the whole problem clip is placed
  // below. {1136, 590} less {630, 456} gives {506, 134}, which puts the button in line with the
  // readouts and the next button.
  problem.add("ok_btn", labelButton("做好了", key, colors::green, "hundred-points"),
              Point{sideX, 590} - paper.centre());
  clip.add("show_mc", problem, paper.centre());
  clip.add("next_btn", labelButton("下一题", key, colors::orange, "memo"), {sideX, 716});
  clip.add("dc_mc", verdict()).passive();
  return clip;
}

Movie columns() {
  Movie movie;
  movie.add(lawn());
  movie.add("xx_mc", options());
  movie.add("game_mc", problemPage()).covering();
  addLeaveButton(movie);
  addCaret(movie);
  offerComboEntries(movie);
  return movie;
}

const Recipe recipe("drills/columns",
                    [](Site& site) { site.movie(moviePath("shushi"), columns()); });

}  // namespace
}  // namespace kit::drills
