// The windows after a practice and after a whole course. Code sizes their bars by the heights of
// the chart's area "bg" and of its base "bg2".
#include "kit/Kit.h"

namespace kit {
namespace {

// The three windows share this card. Moving it shifts the titles and party poppers but not the
// charts and buttons, which have coordinates of their own.
constexpr Rect card{330, 70, 860, 590};
constexpr Point mascotFeet{170, 640};
constexpr double footStarSize = 52;

/// Without the meadow's trees and clouds, which would peep out behind the speech bubble.
Art openCountry() {
  return sky().add(hill(470, 50, 0xB9E6A1)).add(hill(620, -30, 0x8ED674));
}

// Lays the parts common to the three windows, from back to front. The ribbon is centred on the
// card's upper edge, from y 30 to 110, and the bubble points to y 340, straight above the mascot's
// feet.
Component resultWindow(const Art& place, const std::string& title, Color color, Mood mood,
                       const std::string& words) {
  constexpr Rect speech{30, 190, 280, 116};
  const Rect ribbon = Rect::around({card.centre().x, card.y}, {380, 80});
  Component window = widgets::screen(place);
  window.add(panel(card, colors::cream, 40).add(panel(ribbon, color, ribbon.height / 2)));
  window.add(Text(title, ribbon, 42, colors::white));
  window.add(livingMascot(mood, 260), mascotFeet);
  window.add(bubble(speech, {mascotFeet.x, speech.bottom() + 34}));
  window.add(Text(words, speech.grown(-14), 28, colors::ink).wrapping());
  return window;
}

/// The bar that grows from `foot`, the middle of its lower edge, and the star that sits there.
void addGrowingBar(Component& bar, Point foot, double width, Color color) {
  // The bar starts 100 high with its lower edge on `foot`. The star is centred 66 above that,
  // which leaves 40 clear below it.
  bar.add("bar_v", Component::graph({foot.x - width / 2, foot.y - 100, width, 100}, color, 14))
      .growingUp();
  bar.add("bg3", Component::image(Rect::around(foot - Point{0, 66}, {footStarSize, footStarSize}),
                                  Fit::Inside, picture("star", footStarSize)));
}

void addFigure(Component& window, Rect row, const std::string& icon, const std::string& label,
               const std::string& name, const std::string& unit) {
  const double y = row.centre().y;
  window.add(Art()
                 .rect(row, Style(colors::white).outlined(colors::sand, 3), 28)
                 .add(picture(icon, 72), Point{row.x + 56, y})
                 .text(label, {row.x + 140, y}, 32, colors::ink)
                 .text(unit, {row.right() - 44, y}, 32, colors::ink));
  // The value gets what is left between the label and the unit: 184 off the left and 72 off the
  // right make the 256.
  window.add(name, Text("", {row.x + 184, row.y, row.width - 256, row.height}, 54, colors::orange,
                        Face::Bold)
                       .mustFit("59.999"));
}

void addScore(Component& window, Color color) {
  constexpr Rect chart{400, 240, 220, 330};
  constexpr Rect base{chart.x - 16, chart.bottom(), chart.width + 32, 30};
  constexpr Rect firstRow{680, 170, 460, 124};
  constexpr double barWidth = 120;

  window.add("bg", Component::graph(chart, color.lighter(0.85), 24));
  // The bar is as tall as chart and base together, 330 + 30. The base is added after it and covers
  // its lowest 30, so the coloured part seems to rise out of the base.
  Component bar =
      Component::progressBar({chart.origin(), {chart.width, chart.height + base.height}});
  const Rect own = bar.bounds();
  bar.add("barbg",
          Component::graph(Rect::around(own.centre(), {barWidth, own.height}), colors::white, 14));
  addGrowingBar(bar, {own.centre().x, own.bottom()}, barWidth, color);
  // A negative y puts the score above the bar: 104 higher than the chart's top at 240, so at 136.
  bar.add("TextScore2", Text("", {0, -104, own.width, 72}, 56, color, Face::Bold).mustFit("100"));
  window.add("Score_Bar", bar);
  window.add("bg2", Component::graph(base, colors::sand, base.height / 2));
  addFigure(window, firstRow, "glowing-star", "得分", "TextScore", "分");
  addFigure(window, firstRow.moved({0, 150}), "stopwatch", "用时", "TextTime", "秒");
}

// Continuing and trying again share this place, below the two figures, which end at y 444.
constexpr Rect onwardButton{740, 492, 340, 112};

Component success() {
  Component window = resultWindow(openCountry(), "挑战成功", colors::green, Mood::Cheering,
                                  "全都答对啦，\n你真棒！");
  addScore(window, colors::green);
  window.add(picture("party-popper", 110), {card.x + 190, card.y - 4});
  window.add(picture("party-popper", 110).mirrored(), {card.right() - 190, card.y - 4});
  window.add("Btn_continue", widgets::labelButton(onwardButton, "继续", colors::orange, "rocket"));
  return window;
}

// Differs from `success` in words, colour, mood and button, and has no party poppers; the score is
// built by the same code.
Component failure() {
  Component window = resultWindow(openCountry(), "再接再厉", colors::blue, Mood::Encouraging,
                                  "全答对就能过关，\n再试一次吧！");
  addScore(window, colors::blue);
  window.add("Btn_ReChallenge",
             widgets::labelButton(onwardButton, "再次挑战", colors::orange, "flexed-biceps"));
  return window;
}

void addTimeChart(Component& window) {
  constexpr Rect chart{440, 250, 420, 300};
  constexpr double baseHeight = 10;
  constexpr double column = chart.width / 3;
  // Room above the bars for the times, and for the overshoot of a growing bar.
  constexpr double headroom = 80;

  window.add(Text("练习用时（秒）", {chart.x, 128, chart.width, 44}, 28, colors::ink));
  window.add("bg", Component::graph(chart, colors::blue.lighter(0.85), 16));
  for (int step = 1; step <= 5; ++step) {
    // Step 5 is level with the chart's top, y 250, and step 1 is a fifth above its bottom, y 490.
    const Point tick{chart.x - 46, chart.bottom() - chart.height * step / 5};
    window.add(concat("Text", step),
               Text("", Rect::around(tick, {72, 36}), 24, colors::ink).aligned(Align::Right));
  }
  // The height is 80 + 300 - 10 = 370. The list starts 80 above the chart, at 170, so the bars end
  // at 540, where the base of 10 begins. Unlike in `addScore`, the base lies below the bars, not
  // over them.
  Component bar = Component::progressBar({0, 0, column, headroom + chart.height - baseHeight});
  addGrowingBar(bar, {column / 2, bar.bounds().bottom()}, 84, colors::blue);
  bar.add("TimeText",
          Text("", {0, 14, column, 48}, 32, colors::orange, Face::Bold).mustFit("999.99"));
  const Rect bars{chart.x, chart.y - headroom, chart.width, bar.bounds().height};
  // `bar` is the pattern for the list's items. It is a third of the chart wide, so three fit side
  // by side above their labels.
  window.add("TimeList", Component::list(bars, Layout::Row, {}, bar)).passive();
  window.add("bg2", Component::graph({chart.x, bars.bottom(), chart.width, baseHeight},
                                     colors::blue.darker(), baseHeight / 2));
  // `index` moves on once per name, so the labels start at x 440, 580 and 720.
  for (int index = 0; const char* name : {"练习一", "练习二", "练习三"}) {
    window.add(
        Text(name, {chart.x + column * index++, chart.bottom() + 10, column, 44}, 28, colors::ink));
  }
}

Component courseEnd() {
  constexpr Rect firstButton{894, 140, 260, 104};
  constexpr double buttonPitch = 124;
  Component window = resultWindow(backdrop(Backdrop::Night), "闯关完成", colors::orange,
                                  Mood::Cheering, "又闯过一关，\n快来领奖励吧！");
  addTimeChart(window);
  // The tops come to 140, 264, 388 and 512, with 20 between the buttons. The last ends at 616,
  // inside the card, whose lower edge is at 660.
  for (int index = 0; const auto& [name, label, color, icon] :
                      {std::tuple{"Btn_GetRewards", "领取奖励", colors::red, "wrapped-gift"},
                       {"Btn_ViewGifts", "看看礼物", colors::green, "teddy-bear"},
                       {"Btn_Ranking", "我的排名", colors::purple, "trophy"},
                       {"Btn_Home", "回到地图", colors::orange, "house"}}) {
    window.add(name, widgets::labelButton(firstButton.moved({0, buttonPitch * index++}), label,
                                          color, icon));
  }
  return window;
}

const Recipe windows("windows/Results", [](Site& site) {
  site.package("GameSuccessUI.zip", {"GameSuccessUI", success()});
  site.package("GameFailUI.zip", {"GameFailUI", failure()});
  site.package("GameOverUI.zip", {"GameOverUI", courseEnd()});
});

}  // namespace
}  // namespace kit
