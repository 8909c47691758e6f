// The two forms that are filled through the device's own text entry: the profile editor and the
// partner's application.
#include "kit/Kit.h"
#include "windows/Form.h"

namespace kit {
namespace {

constexpr Rect card{230, 70, 920, 610};
constexpr double captionRoom = 130;
constexpr double margin = 50;

/// Adds the caption of row `index` and gives the room beside it.
Rect addRow(Component& view, int index, const std::string& caption) {
  // Captions start at y = 132, 218, 304, 390 and 476. Row 4 ends at 546, above the last button,
  // which spans 572 to 656; a row 5 would start at 562 and run into it. The room beside a caption
  // is 920 - 100 - 130 = 690 wide.
  const Rect label{card.x + margin, card.y + 62 + 86 * index, captionRoom, 70};
  view.add(Text(caption, label, 30, colors::ink).aligned(Align::Left));
  return {label.right(), label.y, card.width - 2 * margin - captionRoom, label.height};
}

Rect third(Rect row, int index) {
  constexpr double gap = 12;
  // A row of 690 gives (690 - 24) / 3 = 222, with the thirds at x = 410, 644 and 878.
  const double width = (row.width - 2 * gap) / 3;
  return {row.x + index * (width + gap), row.y, width, row.height};
}

// The name goes to the text alone, so a lookup finds the input itself and not the well beneath it.
void addTyped(Component& view, const std::string& name, Rect box, const std::string& hint) {
  view.add(widgets::inputWell(box));
  view.add(name, widgets::inputText(box, hint).input());
}

void addCombos(Component& view, Rect row, std::initializer_list<const char*> names) {
  // Names fill the row from the left. It has room for three: a fourth box would start at x = 1112,
  // past the row's end at 1100.
  int index = 0;
  for (const char* name : names) {
    view.add(name, widgets::comboBox(third(row, index++)));
  }
}

void addAddress(Component& view, int index) {
  addCombos(view, addRow(view, index, "地区"), {"Comb_Province", "Comb_City", "Comb_Area"});
}

Component lastButton(const std::string& label) {
  return widgets::labelButton(Rect::around({card.centre().x, card.bottom() - 66}, {320, 84}), label,
                              colors::orange);
}

// The tinted face and the mark at the right belong to page 1 of `selected`; the well, picture and
// label stay in both states.
Component choice(Rect box, const std::string& label, const std::string& pictureName) {
  Component button = Component::button(box).controller("selected");
  const Rect face = button.bounds();
  button.add(widgets::inputWell(face));
  button.add(Component::graph(face, Style(colors::blue.lighter(0.7)).outlined(colors::blue, 4), 18))
      .onPages("selected", {1});
  button.add(picture(pictureName, 52), {50, face.centre().y});
  button.add(Text(label, face, 30, colors::ink));
  button.add(rightMark(40), {face.right() - 40, face.centre().y}).onPages("selected", {1});
  return button;
}

Component profileEditor() {
  Component view = form::dialog(card, "个人资料", colors::blue).controller("sexController");
  addTyped(view, "Input_Name", addRow(view, 0, "姓名"), "孩子的姓名");
  // The choices take the first two thirds and leave the last one empty. They share one controller,
  // so they are alternatives.
  const Rect sex = addRow(view, 1, "性别");
  view.add("Btn_Boy", choice(third(sex, 0), "男", "boy")).choosing("sexController", 0);
  view.add("Btn_Girl", choice(third(sex, 1), "女", "girl")).choosing("sexController", 1);
  addCombos(view, addRow(view, 2, "生日"), {"Comb_Year", "Comb_Month", "Comb_Day"});
  addAddress(view, 3);
  const Rect phone = addRow(view, 4, "手机号");
  // The phone number is shown here but not typed: its text has no `input()`, and it lies on a
  // tinted ground instead of a well.
  view.add(Component::graph(phone, colors::sun.lighter(0.65), 18));
  view.add("Telephone", widgets::inputText(phone, "还没有绑定手机号"));
  view.add("Btn_Save", lastButton("保　存"));
  view.add("Btn_Esc", widgets::closeButton(card));
  return view;
}

Component application() {
  Component view = widgets::dialog(card, "我要加盟", colors::purple);
  addTyped(view, "Name", addRow(view, 0, "姓名"), "您的姓名");
  addTyped(view, "telephone", addRow(view, 1, "电话"), "您的手机号");
  // `addRow` has already taken off the caption's room, so `CodeRow` splits only the rest between
  // input and button.
  const form::CodeRow code(addRow(view, 2, "验证码"));
  addTyped(view, "Code_Text", code.input, "短信验证码");
  view.add("Btn_Code", form::codeButton(code.button));
  addAddress(view, 3);
  addTyped(view, "content", addRow(view, 4, "留言"), "想对我们说的话（可以不填）");
  view.add("Btn_Sure", lastButton("提交申请"));
  view.add("Btn_Close", widgets::closeButton(card));
  return view;
}

const Recipe typedForms("windows/TypedForms", [](Site& site) {
  site.package("ReviseInfo.zip", Package("ReviseInfo", profileEditor()));
  site.package("WantJoining.zip", Package("WantJoining", application()));
});

}  // namespace
}  // namespace kit
