// The reward album, the window of a new reward, and the two ranking windows.
#include "windows/RankTable.h"

namespace kit {
namespace {

// The buttons sit astride the card's side edges, halfway up, so the card needs free space on both
// sides.
void addPageButtons(Component& window, Rect card) {
  const double y = card.centre().y;
  window.add("Btn_Last", widgets::roundButton({card.x - 4, y}, Glyph::Previous, colors::blue));
  window.add("Btn_Next", widgets::roundButton({card.right() + 4, y}, Glyph::Next, colors::blue));
}

Component rewardCard(Size size) {
  // The values are the page numbers of the controller `c1`, so their order matters to whatever
  // sets the page.
  enum State { Locked, Unlocked };
  Component card(Rect{{}, size});
  card.controller("c1", Locked);
  const Rect face{0, 0, size.width, size.height - 8};
  // The picture's square runs from y 12 to 180, and the name takes the 50 below it, which ends 6
  // above the foot of the face.
  const Rect place = Rect::around({size.width / 2, 96}, {168, 168});
  card.add(panel(face, 0xF1E8D4, 28)
               .circle(place.centre(), 80, 0xE2D6BB)
               .add(picture("wrapped-gift", 108).silhouette(0xC7B898), place.centre())
               .add(picture("locked", 56), place.centre() + Point{48, 44}))
      .onPages("c1", {Locked});
  card.add(panel(face, colors::white, 28)).onPages("c1", {Unlocked});
  // Belongs to no page, so the picture and the name lie above both faces. The locked card does not
  // hide them by itself.
  card.add("GiftPic", Component::image(place, Fit::Inside));
  card.add("TextCardName", Text("", {10, place.bottom(), size.width - 20, 50}, 30, colors::ink));
  return card;
}

Component album() {
  constexpr Rect card{100, 62, 1080, 626};
  constexpr Size cardSize{220, 244};
  constexpr Size gap{22, 14};
  // Exactly four cards and three gaps across, 946, and two cards and one gap down, 502. The flow
  // breaks its rows by this width, so a change to a card or gap has to come through here.
  constexpr Size grid{4 * cardSize.width + 3 * gap.width, 2 * cardSize.height + gap.height};
  Component window = widgets::dialog(card, "我的奖品");
  window.add("List_Card", Component::list(Rect::around({640, 372}, grid), Layout::FlowHorizontal,
                                          gap, rewardCard(cardSize)));
  window.add("Textpagination", Text("", Rect::around({640, 656}, {200, 50}), 32, colors::ink));
  addPageButtons(window, card);
  window.add("Btn_Close", widgets::closeButton(card));
  return window;
}

Component newReward() {
  constexpr Rect card{330, 110, 620, 520};
  constexpr Point middle{640, 386};
  Component window = widgets::dialog(card, "得到新奖品啦！");
  Art rays;
  // Twelve rays, one for each 30 degrees. The ray is drawn pointing up from the origin, so a turn
  // alone puts it in place.
  for (int degrees = 0; degrees < 360; degrees += 30) {
    // The factor 1.0 makes a double of the whole number, which braces would otherwise refuse to
    // narrow.
    rays.add(Art().path("M0 0L-28 -214Q0 -224 28 -214Z", colors::sun.lighter(0.5)),
             Pose{.rotation = 1.0 * degrees});
  }
  window.add(rays, middle);
  window.add("LoadImg", Component::image(Rect::around(middle, {330, 330}), Fit::Inside));
  // Added after the picture, so the stars burst in front of it, while the rays stay behind.
  Timeline stars(framesIn(2));
  addStarBurst(stars, {}, 4, 250);
  window.add(stars, middle).passive();
  window.add(livingMascot(Mood::Cheering, 220), {card.x - 10, card.bottom() + 30});
  window.add("Btn_Close", widgets::closeButton(card));
  return window;
}

/// These windows stand alone: the screen that opened them has closed.
Component windowOnMeadow(Rect card, const std::string& title) {
  Component window = widgets::screen(backdrop(Backdrop::Meadow));
  window.add(ranks::titledCard(card, title));
  window.add("Btn_Close", widgets::closeButton(card));
  return window;
}

Component ranking() {
  constexpr Rect card{170, 62, 940, 630};
  constexpr Rect head{230, 118, 820, 48};
  constexpr Rect rowBox{0, 0, head.width, 45};
  constexpr double gap = 5;
  // Both the head and the row are laid out from this list, which keeps the titles above their
  // cells. The widths add up to 810 and have to stay within the 820 of the head.
  const std::vector<ranks::Column> columns{{"TextId", "名次", 110},
                                           {"TextName", "小朋友", 230},
                                           {"TextTime", "用时（秒）", 170},
                                           {"TextFinish", "完成时间", 300}};
  Component row(rowBox);
  row.add(ranks::stripe(rowBox));
  ranks::addCells(row, rowBox, columns);

  const Point rows{head.x, head.bottom() + 8};
  Component window = windowOnMeadow(card, "排行榜");
  window.add(ranks::head(head, columns)).passive();
  // Lies where the first row will be and is added before the list, so that rows cover it.
  window.add(ranks::emptyNote(rowBox), rows);
  // Each row takes 45 and a gap of 5, so the list is 50 high for each row of a page.
  const Rect list{rows, {head.width, ranks::rowsPerPage * (rowBox.height + gap)}};
  window.add("List_Score", Component::list(list, Layout::Column, {0, gap}, row));
  addPageButtons(window, card);
  return window;
}

Component myRanks() {
  constexpr Rect card{250, 120, 780, 490};
  constexpr Rect firstRow{290, 190, 700, 112};
  // The distance from one row's top to the next: 190, 322 and 454. The last row ends at 566,
  // inside the card, which ends at 610.
  constexpr double pitch = 132;
  constexpr Rect rankBox{530, firstRow.y, 210, firstRow.height};
  const std::array<std::string, 3> labels{"练习一", "练习二", "练习三"};

  Component window = windowOnMeadow(card, "我的排名");
  for (int index = 0; index < std::ssize(labels); ++index) {
    const Rect row = firstRow.moved({0, index * pitch});
    const double y = row.centre().y;
    window.add(panel(row, colors::white, 30)
                   .add(picture("sports-medal", 76), {row.x + 58, y})
                   .text(labels[index], {row.x + 166, y}, 36, colors::ink));
    // Button names count from 1, `Btn_AllRanking1` to `Btn_AllRanking3`, though the index starts
    // at 0.
    window.add(concat("Btn_AllRanking", index + 1),
               widgets::labelButton(Rect::around({row.right() - 124, y + 2}, {212, 84}), "排行榜",
                                    colors::blue, "trophy"));
  }
  Component rank(Rect{{}, rankBox.size()});
  rank.add("TextRanking", Text("", rank.bounds(), 44, colors::orange, Face::Bold));
  // The ranks are one list laid over three fixed panels. An item 112 high with a gap of 20 repeats
  // the pitch of 132, which keeps each rank on its own panel; a change to the panels' pitch must
  // reach the list too.
  const Rect list{rankBox.origin(), {rankBox.width, labels.size() * pitch}};
  window.add("List_Ranking",
             Component::list(list, Layout::Column, {0, pitch - rankBox.height}, rank));
  window.add(livingMascot(Mood::Pointing, 210), {card.x - 70, card.bottom() + 40});
  return window;
}

// Each package holds one window, and the component's name is given apart from the archive's:
// "RankingUI(3.0).zip" contains `RankingUI`.
const Recipe achievements("windows/Achievements", [](Site& site) {
  site.package("AchieveUI.zip", {"AchieveUI", album()});
  site.package("RewardsUI.zip", {"RewardsUI", newReward()});
  site.package("RankingUI(3.0).zip", {"RankingUI", ranking()});
  site.package("RankAllingUI.zip", {"RankAllingUI", myRanks()});
});

}  // namespace
}  // namespace kit
