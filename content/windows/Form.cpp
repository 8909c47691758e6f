/*
 * Assembles the parts of a form straight into the component that the caller passes in. Later
 * additions lie over earlier ones, so wells and panels go in before their text. Only the texts
 * that the program fills or reads get a name here. `codeButton` and `dialog` instead return a new
 * component, which the caller places or fills.
 */
#include "windows/Form.h"

#include "kit/Mascot.h"

namespace kit::form {
namespace {

/// Gives the text for the well that it adds.
Text addWell(Component& form, Rect box, const Hint& hint) {
  form.add(widgets::inputWell(box));
  form.add(picture(hint.picture, 44), {box.x + 40, box.centre().y});
  // It spans the well, so that all of that takes a tap and the focus frame runs clear of the text.
  return Text("", box, 30, colors::ink).placeholder(hint.text).mustFit(hint.text).touchable();
}

}  // namespace

void addInput(Component& form, const std::string& name, Rect box, const Hint& hint) {
  // The argument is evaluated before the outer `add` runs, so the well and its picture are already
  // in the form and the text ends up above them.
  form.add(name, addWell(form, box, hint));
}

void addPassword(Component& form, const std::string& name, Rect box, const std::string& hint) {
  form.add(name, addWell(form, box, {"locked", hint}).password());
}

void addReadout(Component& form, const std::string& name, Rect box, const std::string& caption) {
  constexpr double captionRoom = 130;
  // The value starts where the caption's room ends and stops 20 short of the panel: a box 560 wide
  // leaves it 410.
  const Rect value{box.x + captionRoom, box.y, box.width - captionRoom - 20, box.height};
  form.add(Component::graph(box, colors::sun.lighter(0.65), 18));
  form.add(Text(caption, {box.x, box.y, captionRoom, box.height}, 30, colors::ink));
  form.add(name, Text("", value, 40, colors::ink, Face::Bold).aligned(Align::Left));
}

void addTip(Component& form, const std::string& name, Rect box) {
  form.add(name, Text("", box, 26, colors::red.darker(0.15)));
  std::vector<Keyframe> shake;
  for (const int offset : {0, -12, 12, -8, 8, 0}) {
    // The size is read before the push, so the offsets fall on frames 1, 3, 5, 7, 9 and 11. The
    // line begins and ends at 0 and so comes to rest where it stood.
    shake.push_back({1 + 2 * static_cast<int>(shake.size()), Pose{{offset, 0}}, Ease::InOut});
  }
  form.transition("t0", name, shake);
}

CodeRow::CodeRow(Rect row) {
  constexpr double buttonWidth = 200;
  constexpr double gap = 16;
  // A row 560 wide gives an input of 344, a gap of 16 and a button of 200. A row must be wider
  // than 216, or no input is left.
  input = {row.x, row.y, row.width - buttonWidth - gap, row.height};
  button = {row.right() - buttonWidth, row.y, buttonWidth, row.height};
}

Component codeButton(Rect box) {
  Component button = Component::button(box).controller("c1");
  const Point centre = button.bounds().centre();
  const Rect seconds{10, 0, 66, box.height - 8};
  // Starts where the right-aligned number ends, so number and words read as one phrase. For a box
  // 200 wide the number has 10 to 76 and the words 76 to 192, in the button's own coordinates.
  const Rect rest{seconds.right(), 0, box.width - seconds.right() - 8, seconds.height};
  button.add(labelledKey("获取验证码", box.size(), colors::blue), centre).onPages("c1", {0});
  button.add(labelledKey("重新获取", box.size(), colors::blue), centre).onPages("c1", {1});
  button.add(keyFace(box.size(), colors::grey.lighter()), centre).onPages("c1", {2});
  button.add("Text_Time", Text("", seconds, 28, colors::ink, Face::Bold).aligned(Align::Right))
      .onPages("c1", {2});
  button.add(Text("秒后重发", rest, 24, colors::ink)).onPages("c1", {2});
  return button;
}

Component dialog(Rect card, const std::string& title, Color color) {
  Component window = widgets::dialog(card, title, color);
  window.add(livingMascot(Mood::Pointing, 230), {card.x - 60, card.bottom() + 16}).passive();
  return window;
}

}  // namespace kit::form
