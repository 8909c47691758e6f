// Spoken arithmetic: the choice of a type, the question and the result.
#include "drills/Pieces.h"
#include "facts/module_Math/operationModule/yuyinkousuan/SpokenTopics.h"

namespace kit::drills {
namespace {

using namespace app::module_Math::operationModule::yuyinkousuan;

constexpr Rect slate{270, 150, 900, 290};

// typeCount / perPage is a whole division, so typeCount has to be a multiple of six for the last
// cards to have a page. The clip has one frame for each page and waits on the first.
Timeline chooser() {
  constexpr int perPage = 6;
  Timeline clip(typeCount / perPage);
  addTitle(clip, "语音口算：选一个题型");
  addLeaveButton(clip);
  for (int index = 0; index < typeCount; ++index) {
    // Types count from 1, cards and places from 0. Index 7 becomes type 8 and the clip “btn8”, in
    // place 1 of page 7 / 6 + 1 = 2, with colour 7 / 2 = 3, which it shares with index 6.
    const int type = index + 1;
    const auto example = [type] { return drawOfType(type).text(); };
    clip.add(concat("btn", type), exampleCard(titleOfType(type), example, rainbowAt(index / 2)),
             exampleCardPlace(index % perPage, perPage))
        .on(index / perPage + 1);
  }
  clip.add("pageUp_btn", roundButton(Glyph::Previous, colors::orange), previousPagePlace);
  clip.add("pageNext_btn", roundButton(Glyph::Next, colors::orange), nextPagePlace);
  return clip.stopOn(1);
}

/// A wrong answer takes longer, to leave time for reading the right one.
Timeline verdict() {
  constexpr int asked = 40;
  // Each of these frames is reckoned from the one before, so a longer pause moves what follows it.
  // The two stretches must not overlap, as both put a mascot at `feet` and a sign at `mark`.
  constexpr int right = asked + 1;
  constexpr int rightOver = right + framesIn(1.7);
  constexpr int wrong = rightOver + 1;
  constexpr int wrongOver = wrong + framesIn(2.2);
  constexpr Point feet{135, 450};
  constexpr Point mark{slate.right() - 20, slate.y + 40};
  Timeline clip(wrongOver);
  clip.label("right", right).label("rightOver", rightOver);
  // There are two stops, on 1 before anything is asked and on `asked` at the end of the question.
  // The stretches for a right and a wrong answer have labels but no stops.
  clip.label("wrong", wrong).label("wrongOver", wrongOver).stopOn(1).stopOn(asked);
  clip.add(livingMascot(Mood::Pointing), feet).until(asked);
  clip.add(picture("speaker-high-volume", 64), {slate.x + 64, slate.y + 60})
      .during(2, asked)
      .pulse(2, 1.3, 18)
      .pulse(21, 1.3, 18);
  clip.add(livingMascot(Mood::Cheering), feet).during(right, rightOver);
  // No end is given, as these are the clip's last frames; the cheering mascot needs one to be gone
  // before `wrong`.
  clip.add(livingMascot(Mood::Encouraging), feet).from(wrong);
  addStarBurst(clip, mark, right + 2);
  clip.add(rightMark(120), mark).popIn(right).until(rightOver);
  clip.add(wrongMark(120), mark).popIn(wrong).shake(wrong + 10, 8);
  return clip;
}

Timeline question() {
  constexpr Rect answer = Rect::around({980, slate.centre().y}, {220, 170});
  constexpr Size wideKey{260, 128};
  Timeline clip;
  addLeaveButton(clip, "over_btn");
  addTitle(clip, "听一听，算一算");
  addClock(clip, "time_txt", Rect::around({970, promptBanner.centre().y}, {250, 64}));
  clip.add(panel(slate, 0xC98F55).rect(slate.grown(-16), colors::blackboard, 22));
  clip.add(Art().rect(answer, colors::white, 24));
  // Aligned right, so that a short sum too ends beside the answer: the text runs to 310 + 530 =
  // 840, and the white box starts at 980 − 110 = 870.
  clip.add("timu_txt", Text("", {slate.x + 40, answer.y, 530, answer.height}, 108, colors::white)
                           .aligned(Align::Right)
                           .mustFit("50 + 50 ="));
  clip.add("answer_txt", Text("", answer, 108, 0x000000).input(2, "0-9"));
  for (int index = 0; index < 10; ++index) {
    // The keys run from 1 to 9 and then 0: index 9 gives (9 + 1) % 10 = 0. The clip's name carries
    // the digit, not the place.
    const int digit = (index + 1) % 10;
    clip.add(concat("input", digit), labelButton(concat(digit), {132, 128}, colors::blue),
             cellOf(index, 10, 5, {500, 620}, {152, 148}));
  }
  clip.add("cancel_btn", labelButton("清除", wideKey, colors::orange), {1040, 546});
  clip.add("sure_btn", labelButton("确定", wideKey, colors::green), {1040, 694});
  clip.add("effect_mc", verdict()).passive();
  return clip;
}

Timeline result() {
  constexpr Rect sheet{330, 150, 700, 500};
  constexpr Size key{270, 104};
  Timeline clip;
  clip.add(Art().rect(board, dimming));
  clip.add(panel(sheet, colors::cream, 40));
  clip.add(Text("口算成绩", {sheet.x, sheet.y + 24, sheet.width, 70}, 44, colors::ink));
  const std::tuple<const char*, const char*, Art, Color> rows[] = {
      {"rightNum_txt", "答对", rightMark(80), colors::green},
      {"wrongNum_txt", "答错", wrongMark(80), colors::red}};
  // y lives in the loop's head and grows at its end, so the rows stand at 310 and 422.
  for (double y = 310; const auto& [name, label, mark, color] : rows) {
    clip.add(Art()
                 .add(mark, {500, y})
                 .text(label, {610, y}, 42, colors::ink)
                 .text("题", {860, y}, 42, colors::ink));
    clip.add(name, Text("0", Rect::around({745, y}, {160, 96}), 72, color, Face::Bold));
    y += 112;
  }
  clip.add("again_btn", labelButton("再来一次", key, colors::green), {530, 560});
  clip.add("exit_btn", labelButton("换个题型", key, colors::orange), {830, 560});
  clip.add(livingMascot(Mood::Cheering), {sheet.x - 60, sheet.bottom() + 40});
  return clip;
}

Movie spokenSums() {
  Movie movie;
  movie.add(lawn());
  movie.add("ui1", chooser());
  movie.add("ui2", question()).covering();
  movie.add("ui3", result()).covering();
  return movie;
}

const Recipe recipe("drills/spoken",
                    [](Site& site) { site.movie(moviePath("yuyinkousuan"), spokenSums()); });

}  // namespace
}  // namespace kit::drills
