// The package that every window shares: the popups, the progress page and the visitor's pictures.
#include "kit/Kit.h"

namespace kit {
namespace {

struct PopupButton {
  std::string name;
  std::string label;
  Color color;
};

// The texts start empty, under the same names in all the popups. What differs is the mascot's mood
// and the buttons, which stand from left to right in the order of the list.
Component popup(Mood mood, const std::vector<PopupButton>& buttons) {
  constexpr Rect card{300, 160, 720, 400};
  constexpr Size buttonSize{220, 84};
  constexpr double buttonPitch = 270;
  Component view = widgets::dialog(card);
  view.add(livingMascot(mood, 210), {card.x - 10, card.bottom() + 20});
  view.add("title", Text("", {card.x + 100, card.y + 26, card.width - 200, 56}, 38, colors::orange,
                         Face::Bold));
  view.add("content",
           Text("", {card.x + 90, card.y + 86, card.width - 180, 176}, 32, colors::ink).wrapping());
  // Sits in the corner to the right of the title, which ends at x 920 where this begins at 928.
  view.add("timetext", Text("", {card.right() - 92, card.y + 26, 64, 56}, 34, colors::blue));
  // Centres the row on the card at x 660. Two buttons stand at 525 and 795, a single one at 660.
  double x = card.centre().x - buttonPitch * (buttons.size() - 1.0) / 2;
  for (const auto& [name, label, color] : buttons) {
    view.add(name,
             widgets::labelButton(Rect::around({x, card.bottom() - 76}, buttonSize), label, color));
    x += buttonPitch;
  }
  return view;
}

Component progressPage() {
  Component page = widgets::screen(backdrop(Backdrop::Sky));
  page.add(livingMascot(Mood::Cheering, 220), {640, 390});
  page.add("Progress", widgets::progressBar({380, 430, 520, 40}));
  page.add("Xinxi", Text("", {240, 490, 800, 48}, 28, colors::ink));
  return page;
}

// Shared by the square and the round picture below, which differ in their ground.
Art visitor() {
  return Art().add(picture("child", 150), {0, 4});
}

const Recipe shared("windows/Public", [](Site& site) {
  // A button's name is separate from its label: the lone button is `Btn_No` in Popup but `Btn_Yes`
  // in Popup2 and Popup3.
  const PopupButton yes{"Btn_Yes", "确定", colors::green};
  const PopupButton no{"Btn_No", "取消", colors::blue};
  Package package("Public");
  package.add("Popup", popup(Mood::Pointing, {{"Btn_No", "知道了", colors::orange}}));
  package.add("Popup1", popup(Mood::Thinking, {yes, no}));
  package.add("Popup2", popup(Mood::Pointing, {yes}));
  package.add("Popup3", popup(Mood::Resting, {{"Btn_Yes", "好的", colors::orange}}));
  package.add("ProgressPage", progressPage());
  package.add("游客头像",
              Art().rect(Rect::around({}, {200, 200}), colors::blue.lighter(0.6)).add(visitor()));
  package.add("游客头像2", Art().circle({}, 100, colors::sun.lighter(0.55)).add(visitor()));
  site.package("Public.zip", package);
  site.sound(uiRoot + "/Poptip.mp3", effect(melody(Instrument::Marimba, "G5 C6", 520)));
});

}  // namespace
}  // namespace kit
