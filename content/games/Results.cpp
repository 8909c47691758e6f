// The panels after play: the result and the ranking board.
#include "games/Games.h"

namespace kit::games {
namespace {

constexpr int rankingRows = 10;
constexpr int rankingPages = 100;

/// Empty on its first frame; played, it sends stars flying for as long as it runs.
Timeline starShower(double radius) {
  Timeline clip(50);
  addStarBurst(clip, {}, 4, radius);
  // The jump goes back to frame 2 and not to 1, because the stop on frame 1 would end the shower
  // after one round.
  return clip.stopOn(1).at(50, Step::playFrom(2));
}

/// Empty on its first frame; played, the mascot presents the prize.
Timeline verdict(const std::string& name, const std::string& words, const std::string& prize,
                 Mood mood, Color color) {
  constexpr Point prizePlace{110, -190};
  Timeline clip;
  // The shower has a timeline of its own and rests on its empty first frame even while the verdict
  // plays, so it has to be started by its name. It is added first and therefore lies behind the
  // mascot and the prize.
  clip.add("xg_mc", starShower(mood == Mood::Cheering ? 105 : 80), prizePlace);
  // Frame 1 stays empty because everything visible comes in later: the mascot from frame 2, the
  // prize from 8, the words from 12. The voice follows at 24, once all of them have begun to
  // appear.
  clip.add(livingMascot(mood, 220), {-50, 0}).popIn(2);
  clip.add(picture(prize, 130), prizePlace).popIn(8);
  clip.add(Text(words, {-180, 14, 380, 64}, 42, color, Face::Bold)).popIn(12);
  clip.at(2, Step::sound(effect(mood == Mood::Cheering ? Effect::Fanfare : Effect::Sparkle)));
  const int end = clip.narrate(24, voice(name, words));
  return clip.setFrames(end).stopOn(1).stopOn(end);
}

void addFigure(Timeline& clip, const std::string& name, const std::string& caption, Rect box,
               double size, Color color) {
  constexpr double captionWidth = 150;
  clip.add(Art().rect(box, colors::white, 24));
  clip.add(Text(caption, {box.x + 20, box.y, captionWidth, box.height}, 28, colors::ink)
               .aligned(Align::Left));
  // The value gets what the caption leaves: in a box 410 wide that is 410 - 150 - 16 = 244. The
  // text starts out empty and is to be filled in through its name.
  const Rect field{box.x + captionWidth, box.y, box.width - captionWidth - 16, box.height};
  clip.add(name, Text("", field, size, color, Face::Bold));
}

/// A medal on frames 1 to 3; from the fourth place on, the place as a number.
Timeline place() {
  Timeline clip(4);
  for (int frame = 1; const char* medal : {"1st", "2nd", "3rd"}) {
    // Each medal exists on its own frame only, so the frame number is the place. The text field is
    // there on frame 4 alone, so the clip has to be on that frame for place_txt to be found.
    clip.add(picture(concat(medal, "-place-medal"), 46)).on(frame++);
  }
  clip.add("place_txt", Text("", Rect::around({}, {80, 44}), 28, colors::ink, Face::Bold)).on(4);
  return clip.stopOn(1);
}

// The columns of a ranking row, from its upper left corner.
constexpr Size rowSize{760, 46};
// The columns leave gaps of 10 between them and 14 at the right end of the row. rankingPanel()
// sets its headings by the same rectangles, so a column that is moved here takes its heading
// along.
constexpr Rect placeColumn{10, 0, 100, rowSize.height};
constexpr Rect nameColumn{120, 0, 240, rowSize.height};
constexpr Rect scoreColumn{370, 0, 130, rowSize.height};
constexpr Rect dateColumn{510, 0, 236, rowSize.height};

// The origin is the row's upper left corner, so the column rectangles apply without a shift.
Timeline rankingRow(Color color) {
  Timeline row;
  row.add(Art().rect({{}, rowSize}, color, 16));
  row.add("place_mc", place(), placeColumn.centre());
  row.add("nc", Text("", nameColumn, 28, colors::ink));
  row.add("cj", Text("", scoreColumn, 30, colors::orange.darker(0.1), Face::Bold));
  row.add("rq", Text("", dateColumn, 22, colors::ink.lighter(0.2)));
  return row;
}

}  // namespace

Timeline resultPanel(int game) {
  constexpr Point verdictPlace{410, 480};
  constexpr Size key{250, 104};
  constexpr double keyRow = 636;
  Timeline clip = panelCard({200, 140, 880, 580}, "游戏结束", identityOf(game).color);
  addFigure(clip, "fs_txt", "本次得分", {630, 216, 410, 140}, 84, colors::orange);
  addFigure(clip, "cj_txt", "最高得分", {630, 372, 410, 84}, 44, colors::ink);
  addFigure(clip, "time_txt", "纪录日期", {630, 472, 410, 84}, 26, colors::ink);
  // The three verdicts share one place. This works because each is empty on its first frame and
  // stops there, so only the one that is played can be seen.
  clip.add("jr_mc",
           verdict("ranked", "上排行榜啦！", "sports-medal", Mood::Cheering, colors::green),
           verdictPlace);
  clip.add("pjl_mc", verdict("record", "打破纪录啦！", "trophy", Mood::Cheering, colors::red),
           verdictPlace);
  clip.add("wr_mc", verdict("again", "继续加油！", "glowing-star", Mood::Encouraging, colors::blue),
           verdictPlace);
  clip.add("exit_btn", labelButton("回乐园", key, colors::orange, "circus-tent"), {360, keyRow});
  // On this panel return_btn starts another round. It is 20 wider than its neighbours, which
  // leaves a gap of 20 on either side.
  clip.add("return_btn", labelButton("再玩一次", {270, 104}, colors::green, "play-button"),
           {640, keyRow});
  clip.add("ph_btn", labelButton("排行榜", key, colors::blue, "trophy"), {920, keyRow});
  return clip;
}

Timeline rankingPanel(int game) {
  constexpr Rect card{180, 70, 920, 700};
  constexpr Point firstRow{260, 172};
  constexpr double rowPitch = 50;
  constexpr double pagerRow = 718;
  const Color color = identityOf(game).color;
  Timeline clip = panelCard(card, "排行榜", color);
  // Only the first entry spells out its type; the list's element type is deduced from it and the
  // other braces convert to it.
  for (const auto& [heading, column] : {std::pair{"名次", placeColumn},
                                        {"小朋友", nameColumn},
                                        {"得分", scoreColumn},
                                        {"日期", dateColumn}}) {
    clip.add(Text(heading, column.moved(firstRow - Point{0, 48}), 26, color.darker(), Face::Bold));
  }
  // Rows are named from zero, p0_mc to p9_mc. The last begins at 172 + 9 * 50 = 622 and ends at
  // 668, just above the page label, which begins at 688.
  for (int index = 0; index < rankingRows; ++index) {
    const Point at = firstRow + Point{0, index * rowPitch};
    // The sand strip is a child of its own, so an empty line remains when the row above it is
    // hidden.
    clip.add(Art().rect({at, rowSize}, colors::sand.withAlpha(0.25), 16));
    clip.add(concat('p', index, "_mc"),
             rankingRow(index % 2 == 0 ? colors::white : color.lighter(0.85)), at);
  }
  std::vector<Thing> pages;
  // The labels are fixed texts made in advance, numbered from one. With ten rows to a page, a
  // hundred of them reach as far as place 1000.
  for (int page = 1; page <= rankingPages; ++page) {
    pages.emplace_back(
        Text(concat("第 ", page, " 页"), Rect::around({}, {180, 60}), 32, colors::ink));
  }
  clip.add("mc_mc", flipBook(pages), {640, pagerRow});
  clip.add("s_btn", roundButton(Glyph::Previous, colors::blue, 76), {490, pagerRow});
  clip.add("x_btn", roundButton(Glyph::Next, colors::blue, 76), {790, pagerRow});
  addLeaveButton(clip, "return_btn");
  return clip;
}

}  // namespace kit::games
