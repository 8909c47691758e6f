// The parent's settings window: five tabs at the left, and the chosen tab's page beside them.
#include "kit/Kit.h"
#include "windows/Form.h"

namespace kit {
namespace {

constexpr Rect card{60, 72, 1160, 616};
constexpr Rect content{372, 128, 816, 532};
constexpr Rect firstTab{92, content.y, 256, 92};
// Five tabs have four gaps: (532 - 92) / 4 = 110 puts the tabs at y = 128, 238, 348, 458 and 568.
// The last one ends at 660, level with the lower edge of `content`, so a further tab needs another
// divisor.
constexpr double tabPitch = (content.height - firstTab.height) / 4;
constexpr Rect pageBox{0, 0, content.width, content.height};
constexpr Color pageColor{0xEAF5FD};

/// A row of an account form. Row 0 lies under the heading.
constexpr Rect row(int index) {
  // Rows count from the page's own corner and start at y = 76, 162, 248 and 334. A row 4 would
  // start at 420 and run into `confirmBox`, whose top is at 474 - 42 = 432.
  return {128, 76 + index * 86.0, pageBox.width - 256, form::rowHeight};
}

constexpr Rect confirmBox = Rect::around({pageBox.width / 2, pageBox.height - 58}, {320, 84});

// Both looks are built in, and the controller `selected` picks one: page 0 is white with dark
// words, page 1 blue with white words. The icon has no `onPages`, so it stays in both.
Component tab(int index, const std::string& label, const std::string& pictureName) {
  Component button =
      Component::button({firstTab.origin() + Point{0, index * tabPitch}, firstTab.size()})
          .controller("selected");
  const Rect box = button.bounds();
  const Rect words{84, 0, box.width - 96, box.height};
  button.add(Component::graph(box, Style(colors::white).outlined(colors::sand, 3), 24))
      .onPages("selected", {0});
  button.add(Component::graph(box, colors::blue.darker(0.08), 24)).onPages("selected", {1});
  button.add(Art().circle({}, 31, colors::white).add(picture(pictureName, 46)),
             {48, box.centre().y});
  button.add(Text(label, words, 32, colors::ink)).onPages("selected", {0});
  button.add(Text(label, words, 32, colors::white)).onPages("selected", {1});
  return button;
}

/// Its badge shows once the account has a password of its own.
Component passwordTab(int index) {
  // The badge hangs over the corner: it starts 10 above the tab and ends at 172 + 88 = 260, 4 past
  // the tab's width. Ground and words are separate hidden children, so both must be shown to
  // reveal it.
  constexpr Rect badge{firstTab.width - 84, -10, 88, 32};
  Component button = tab(index, "登录密码", "key");
  button.add("n3", Component::graph(badge, colors::green.darker(0.12), badge.height / 2)).hidden();
  button.add("n4", Text("已设置", badge, 20, colors::white)).hidden();
  return button;
}

Component window() {
  Component view = widgets::dialog(card, "设　置", colors::blue);
  // 豆豆 shows only while no page covers this place.
  view.add(Component::graph(content, pageColor, 28));
  view.add(livingMascot(Mood::Resting, 280), content.centre() + Point{0, 150}).passive();
  // The list is added after the mascot so that a page in it lies on top. The index given to a tab
  // below sets its place in the column, nothing else.
  view.add("List_Content", Component::list(content, Layout::Column));
  view.add("Btn_UserMessage", tab(0, "宝贝资料", "child"));
  view.add("Btn_SetPwd", passwordTab(1));
  view.add("Btn_BundlingPhone", tab(2, "绑定手机", "mobile-phone"));
  view.add("Btn_ExchangeUser", tab(3, "切换账号", "busts-in-silhouette"));
  view.add("Btn_ExtUser", tab(4, "注销登录", "door"));
  view.add("Btn_Close", widgets::closeButton(card));
  return view;
}

// Has the size, colour and corner radius of the ground in `window`, so a page hides the mascot and
// still looks like the same panel.
Component blankPage() {
  Component page(pageBox);
  page.add(Component::graph(pageBox, pageColor, 28));
  return page;
}

Text heading(const std::string& words) {
  return {words, {0, 12, pageBox.width, 56}, 32, colors::ink, Face::Bold};
}

Text note(const std::string& words, Rect box) {
  return Text(words, box, 24, colors::ink.lighter(0.2)).wrapping();
}

// The caption belongs to the button, which is therefore 168 + 36 = 204 high. The photo is inset by
// 8 on each side, so the outlined frame stays visible around it.
Component headButton(Point origin) {
  constexpr Rect frame{0, 0, 168, 168};
  constexpr Rect caption{0, frame.bottom(), frame.width, 36};
  Component button = Component::button({origin, {frame.width, caption.bottom()}});
  button.add(Component::graph(frame, Style(colors::white).outlined(colors::sand, 3), 30));
  button.add("Loader_Head", Component::image(frame.grown(-8), Fit::Fill, {}, 24));
  button.add(Art().circle({}, 26, colors::white).add(picture("camera", 36), {0, -3}),
             {frame.right() - 20, frame.bottom() - 22});
  button.add(Text("更换头像", caption, 24, colors::ink));
  return button;
}

// The parts are laid out from the button's own corner, so inside only the width and height of
// `box` count. The highlight goes over the well but under the ring, picture and label.
Component sexButton(Rect box, const std::string& label, const std::string& pictureName) {
  Component button = Component::button(box).controller("selected");
  const double middle = box.height / 2;
  button.add(widgets::inputWell(button.bounds()));
  button
      .add(Component::graph(button.bounds(),
                            Style(colors::sun.lighter(0.6)).outlined(colors::orange, 4), 18))
      .onPages("selected", {1});
  button.add(Art().circle({}, 14, Style(colors::white).outlined(colors::sand.darker(), 3)),
             {32, middle});
  button.add(Art().circle({}, 9, colors::orange), {32, middle}).onPages("selected", {1});
  button.add(picture(pictureName, 52), {box.width / 2 - 8, middle});
  button.add(Text(label, {box.width - 84, 0, 64, box.height}, 30, colors::ink));
  return button;
}

Component profilePage() {
  constexpr double left = 120;
  constexpr double gap = 12;
  // (816 - 120 - 24 - 24) / 3 = 216, so the columns start at x = 120, 348 and 576, and the last
  // ends at 792, 24 before the page's edge.
  constexpr double third = (pageBox.width - left - 24 - 2 * gap) / 3;
  const auto cell = [](int line, int column) {
    return Rect{left + column * (third + gap), 36 + line * 98.0, third, form::rowHeight};
  };
  Component page = blankPage().controller("sexController");
  int line = 0;
  for (const char* caption : {"姓名", "性别", "生日", "地区"}) {
    page.add(Text(caption, {16, cell(line++, 0).y, left - 24, form::rowHeight}, 30, colors::ink));
  }

  const Rect name{cell(0, 0).origin(), {2 * third + gap, form::rowHeight}};
  page.add(widgets::inputWell(name));
  page.add("Input_Name", widgets::inputText(name, "宝贝的名字，最多6个字").input(6));
  // Both buttons are tied to the page's one controller, boy at 0 and girl at 1, which makes them
  // alternatives.
  page.add("Btn_Boy", sexButton(cell(1, 0), "男", "boy")).choosing("sexController", 0);
  page.add("Btn_Girl", sexButton(cell(1, 1), "女", "girl")).choosing("sexController", 1);
  page.add("Btn_Head", headButton({cell(0, 2).centre().x - 84, 20}));

  constexpr double unitWidth = 44;
  constexpr const char* dateCombos[] = {"Comb_Year", "Comb_Month", "Comb_Day"};
  constexpr const char* units[] = {"年", "月", "日"};
  constexpr const char* addressCombos[] = {"Comb_Province", "Comb_City", "Comb_Area"};
  for (int column = 0; column < 3; ++column) {
    // The unit's 44 is taken out of the column, 216 - 44 = 172, so that box and unit together are
    // as wide as the address box below.
    const Rect date{cell(2, column).origin(), {third - unitWidth, form::rowHeight}};
    page.add(dateCombos[column], widgets::comboBox(date));
    page.add(Text(units[column], {date.right(), date.y, unitWidth, date.height}, 28, colors::ink));
    page.add(addressCombos[column], widgets::comboBox(cell(3, column)));
  }
  page.add("Btn_Save", widgets::labelButton(confirmBox, "保　存", colors::orange));
  return page;
}

// Two forms of full page size lie in the same place, and `c1` picks one: 0 sets a first password,
// 1 changes an existing one. The confirm button is outside both and serves either.
Component passwordPage() {
  Component set(pageBox);
  set.add(heading("设置密码"));
  form::addReadout(set, "Text_UserName", row(0), "账号");
  form::addPassword(set, "Input_SetPwd", row(1), "新密码");
  form::addPassword(set, "Input_SetPwd_True", row(2), "再输入一次新密码");
  set.add(note("请家长记下账号和密码，下次登录就能接着学。", row(3)));

  Component change(pageBox);
  change.add(heading("修改密码"));
  form::addReadout(change, "Text_UserNameNew", row(0), "账号");
  form::addPassword(change, "Input_OldPwd", row(1), "现在的密码");
  form::addPassword(change, "Input_NewPwd", row(2), "新密码");
  form::addPassword(change, "Input_NewPwd_True", row(3), "再输入一次新密码");

  Component page = blankPage().controller("c1");
  page.add("set", set).onPages("c1", {0});
  page.add("change", change).onPages("c1", {1});
  page.add("Btn_onCure", widgets::labelButton(confirmBox, "确　定", colors::orange));
  return page;
}

/// A page whose rows 1 and 2 are free for inputs.
Component shortForm(const std::string& title, const std::string& pictureName,
                    const std::string& explanation) {
  Component page = blankPage();
  page.add(heading(title));
  page.add(picture(pictureName, 76), row(0).centre() - Point{0, 4});
  page.add(note(explanation, row(3)));
  return page;
}

Component switchPage() {
  Component page =
      shortForm("切换账号", "busts-in-silhouette", "切换前，请先记下现在的账号和密码。");
  form::addInput(page, "Input_Login_User", row(1), {"child", "手机号或学习账号"});
  form::addPassword(page, "Input_Pwd_User", row(2), "密码");
  page.add("Btn_Login", widgets::labelButton(confirmBox, "登　录", colors::orange));
  return page;
}

// Completes a page from `shortForm`: the number goes into row 1, and row 2 is split between the
// code and the button that requests it. Binding and unbinding get the same child names, so code
// that finds them by name fits both.
Component phonePage(Component page, const std::string& phoneHint, const std::string& action) {
  const form::CodeRow code(row(2));
  form::addInput(page, "Input_Phone", row(1), {"mobile-phone", phoneHint});
  form::addInput(page, "Input_getCode", code.input, {"envelope", "短信验证码"});
  page.add("Btn_GetCode", form::codeButton(code.button));
  page.add("Btn_onCure_BundlingPhone", widgets::labelButton(confirmBox, action, colors::orange));
  return page;
}

// The pages are separate components of the window's package and are not placed in the window here.
// The phone has two pages, for binding and unbinding; logging out has none.
const Recipe settings("windows/Settings", [](Site& site) {
  Package package("SettingView", window());
  package.add("UserMessageUI", profilePage());
  package.add("SetPwdUI", passwordPage());
  package.add("ExchangeUserUI", switchPage());
  package.add("BundlingPhoneUI",
              phonePage(shortForm("绑定手机号", "link", "绑定并设置密码后，就可以用手机号登录。"),
                        "请输入手机号", "绑　定"));
  package.add("RemovePhoneUI",
              phonePage(shortForm("解除绑定", "unlocked", "解除后，请用学习账号登录。"),
                        "验证码将发到已绑定的手机", "解除绑定"));
  site.package("SettingView.zip", package);
});

}  // namespace
}  // namespace kit
