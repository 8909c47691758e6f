// The two windows that open from the map: the card of the current level, and the review of a passed
// one.
#include "kit/Kit.h"

namespace kit {
namespace {

// The caption's tag straddles the upper edge of the picture, from 30 above it to 18 below, so it
// has to be added after the image to lie over it.
void addPicture(Component& window, const std::string& name, Rect box, const std::string& caption,
                Color color) {
  const Rect tag = Rect::around({box.centre().x, box.y - 6}, {180, 48});
  window.add(name, Component::image(box, Fit::Inside));
  window.add(Art().rect(tag, color, tag.height / 2));
  window.add(Text(caption, tag, 26, colors::white));
}

Component levelCard() {
  constexpr Rect card{150, 70, 980, 590};
  constexpr Size picture{440, 330};
  constexpr Size buttonSize{300, 104};
  constexpr double pictureY = 326;
  constexpr double buttonY = 574;
  // Serves both pictures and side buttons, so each button is centred under its picture. With the
  // middle at 640 the centres are 404 and 876, and pictures 440 wide keep 32 between them.
  constexpr double spread = 236;
  const double middle = card.centre().x;

  Component window = widgets::dialog(card, "闯关任务");
  addPicture(window, "LeftImg", Rect::around({middle - spread, pictureY}, picture), "这一关",
             colors::blue);
  addPicture(window, "RightImg", Rect::around({middle + spread, pictureY}, picture), "接下来",
             colors::green);
  const auto addButton = [&](const std::string& name, double x, const std::string& label,
                             Color color, const std::string& icon) -> Element& {
    // Code shows either the one in the middle or the two at the sides.
    const Rect box = Rect::around({x, buttonY}, buttonSize);
    // The written return type keeps this a reference to the element in the window. A deduced one
    // would be a value, and `hidden()` below would then not reach that element.
    return window.add(name, widgets::labelButton(box, label, color, icon)).covering();
  };
  // Has the very box of "Btn_StartGame", so it starts hidden and only one of the two is seen.
  addButton("Btn_PlayAgain", middle, "再玩一次", colors::orange, "rocket").hidden();
  addButton("Btn_StartGame", middle, "开始闯关", colors::orange, "rocket");
  addButton("Btn_Restart", middle - spread, "重新开始", colors::blue,
            "counterclockwise-arrows-button");
  addButton("Btn_ContinueGame", middle + spread, "继续闯关", colors::orange, "rocket");
  window.add("Btn_Close", widgets::closeButton(card));
  return window;
}

Component review() {
  constexpr Rect card{150, 70, 980, 590};
  constexpr Rect firstRow{190, 140, 900, 112};
  constexpr double rowGap = 14;
  // Spans all three rows, 3 * 112 + 2 * 14 = 364, and starts right of the badges. It ends at 672,
  // 8 before the first button.
  constexpr Rect names{firstRow.x + 112, firstRow.y, 370, 3 * firstRow.height + 2 * rowGap};
  constexpr Size buttonSize{190, 88};
  const Color badges[] = {colors::green, colors::blue, colors::purple};

  Component window = widgets::dialog(card, "温故知新", colors::green);
  for (int practice = 1; practice <= 3; ++practice) {
    // The rows start at 140, 266 and 392. The list of names below uses the same height and gap,
    // which keeps each name on its row; change them together.
    const Rect row = firstRow.moved({0, (practice - 1) * (firstRow.height + rowGap)});
    const double y = row.centre().y;
    window.add(Art().rect(row, Style(colors::white).outlined(colors::sand, 3), 28));
    window.add(disc(72, badges[practice - 1], Art().text(concat(practice), {}, 40, colors::white)),
               {row.x + 58, y - 2});
    // The names are numbered from 1, like the badge, whereas the colours are indexed from 0.
    window.add(concat("Btn_Exercise", practice),
               widgets::labelButton(Rect::around({row.right() - 315, y}, buttonSize), "练习",
                                    colors::orange, "pencil"));
    window.add(concat("Btn_Ranking", practice),
               widgets::labelButton(Rect::around({row.right() - 111, y}, buttonSize), "排行",
                                    colors::purple, "trophy"));
  }
  // The pattern for one entry of the list, as tall as a row and in its own coordinates. Its text
  // is empty here.
  Component name(Rect{0, 0, names.width, firstRow.height});
  name.add("GameText", Text("", name.bounds(), 34, colors::ink).aligned(Align::Left));
  // Added after the rows, since their white panels would otherwise cover the names.
  window.add("List_exercise", Component::list(names, Layout::Column, {0, rowGap}, name)).passive();
  // Takes 530 to 634, between the last row's end at 504 and the card's lower edge at 660.
  window.add("Teach_Btn", widgets::labelButton(Rect::around({card.centre().x, 582}, {340, 104}),
                                               "再听一遍课", colors::blue, "open-book"));
  window.add(livingMascot(Mood::Pointing, 170), {card.x + 30, card.bottom() + 36}).passive();
  window.add("Btn_Close", widgets::closeButton(card));
  return window;
}

const Recipe windows("windows/LevelCard", [](Site& site) {
  site.package("TaskMathUI.zip", {"TaskMathUI", levelCard()});
  site.package("ExerciseUI.zip", {"ExerciseUI", review()});
});

}  // namespace
}  // namespace kit
