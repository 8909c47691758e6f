// The windows of an account: the new account's card, the login, the password reset and the binding
// of a phone.
#include "kit/Kit.h"
#include "windows/Form.h"

namespace kit {
namespace {

constexpr Rect card{320, 96, 700, 556};
constexpr double margin = 70;
constexpr double tipHeight = 44;

/// A row across the card, `down` from its upper edge.
constexpr Rect row(double down, double height = form::rowHeight) {
  // For example, `row(76)` is 390, 172, 560 wide and 76 high. Nothing checks that rows keep clear
  // of each other, so the forms below have to choose their offsets with the heights in mind.
  return {card.x + margin, card.y + down, card.width - 2 * margin, height};
}

// Runs from 432 to 520 below the card's upper edge. Every form here ends in this row, so what
// stands above it has to stop by 432.
constexpr Rect lastRow = row(card.height - 124, 88);
constexpr Rect soleButton = Rect::around(lastRow.centre(), {340, lastRow.height});
// Half the row less 12, which leaves 24 between the two buttons: 390 to 658 and 682 to 950.
constexpr Size halfRow{lastRow.width / 2 - 12, lastRow.height};
constexpr Rect leftButton{lastRow.origin(), halfRow};
constexpr Rect rightButton{{lastRow.right() - halfRow.width, lastRow.y}, halfRow};

// These hints stand before the recipe at the end because objects of one file are initialised in
// the order of their definition. They are thus ready whenever the recipe draws the forms.
const form::Hint phoneHint{"mobile-phone", "请输入手机号"};
const form::Hint codeHint{"envelope", "短信验证码"};

Component accountCard() {
  Component view = form::dialog(card, "欢迎你，小朋友", colors::orange);
  view.add(Text("这是你的学习账号", row(62, 56), 34, colors::ink));
  // Both readouts start empty and have names, so that the account and password can be put in
  // later.
  form::addReadout(view, "Login", row(134, 84), "账号");
  form::addReadout(view, "Pwd", row(234, 84), "密码");
  view.add(Text("请家长记下账号和密码，\n下次登录就能接着学。", row(332, 84), 26,
                colors::ink.lighter(0.2))
               .wrapping());
  view.add("Btn_Sure", widgets::labelButton(soleButton, "开始学习", colors::orange, "rocket"));
  return view;
}

// The rows follow closely: inputs at 76 and 172, the tip at 256 to 300, the main button at 308 to
// 408, then the last row at 432. Making one taller pushes it into the next.
Component login() {
  Component view = form::dialog(card, "账号登录", colors::blue);
  form::addInput(view, "Input_Login", row(76), {"child", "手机号或学习账号"});
  form::addPassword(view, "Input_Pwd", row(172), "密码");
  form::addTip(view, "Titel", row(256, tipHeight));
  view.add("Btn_Login", widgets::labelButton(row(308, 100), "登　录", colors::orange));
  view.add("Btn_ForgetPwd", widgets::labelButton(leftButton, "忘记密码", colors::purple, "key"));
  view.add("Btn_WeiXin",
           widgets::labelButton(rightButton, "微信登录", colors::green, "speech-balloon"));
  view.add("Btn_Close", widgets::closeButton(card));
  return view;
}

Component passwordReset() {
  const form::CodeRow code(row(168));
  Component view = form::dialog(card, "找回密码", colors::purple);
  // Borrows only the picture of the phone hint, since the text here asks for the number bound to
  // the account.
  form::addInput(view, "Input_Login", row(72), {phoneHint.picture, "账号绑定的手机号"});
  form::addInput(view, "Input_Code", code.input, codeHint);
  view.add("Btn_GetCode", form::codeButton(code.button));
  // Each tip stands under what it follows: this one under the code row, which ends at 244, and
  // "Titel" under the new password, which ends at 372.
  form::addTip(view, "Text_Tip", row(248, tipHeight));
  form::addPassword(view, "Input_Pwd", row(296), "新密码");
  form::addTip(view, "Titel", row(380, tipHeight));
  view.add("Btn_Complete", widgets::labelButton(soleButton, "完　成", colors::orange));
  view.add("Btn_Close", widgets::closeButton(card));
  return view;
}

Component phoneBinding() {
  const form::CodeRow code(row(268));
  // Lies right under the code button, at 350 to 394 from the card's upper edge, and so clear of
  // the last row at 432.
  const Rect seconds{code.button.x, code.button.bottom() + 6, code.button.width, tipHeight};
  Component view = form::dialog(card, "绑定手机号", colors::green);
  form::addReadout(view, "Text_Account", row(76), "姓名");
  form::addInput(view, "Text_PhoneNum", row(172), phoneHint);
  form::addInput(view, "Text_Code", code.input, codeHint);
  // A plain button, unlike the one in `passwordReset`: it has no controller "c1" and no
  // "Text_Time", so the text "Text_RegNum" below it is separate.
  view.add("Btn_GetCode", widgets::labelButton(code.button, "获取验证码", colors::blue));
  view.add("Text_RegNum", Text("", seconds, 28, colors::ink));
  view.add("Btn_CanCel", widgets::labelButton(leftButton, "取消", colors::blue));
  view.add("Btn_Confirm", widgets::labelButton(rightButton, "确定", colors::green));
  return view;
}

const Recipe forms("windows/LoginForms", [](Site& site) {
  site.package("RandomLogin.zip", Package("RandomLogin", accountCard()));
  site.package("LoginUI.zip", Package("LoginUI", login()));
  site.package("ForgetPwdUI.zip", Package("ForgetPwdUI", passwordReset()));
  site.package("BuildPhoneUI.zip", Package("BuildPhoneUI", phoneBinding()));
});

}  // namespace
}  // namespace kit
