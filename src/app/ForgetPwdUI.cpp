/*
 * Requests a code for the typed account, then sends account, new password and code together. Both
 * requests go through one loader under different ids, and both replies pass through `readReply`,
 * which shows a refusal in the window. An accepted reply can still carry bad news, so each handler
 * looks into it before it reports success.
 */
#include "app/ForgetPwdUI.h"

#include "app/com/data/CmdRequest.h"
#include "app/com/utils/FormTip.h"
#include "app/com/utils/PopTip.h"
#include "app/ui/controls/KeyboardInput.h"

namespace app {
namespace {

constexpr int secondsBetweenCodes = 180;
constexpr int sendTheCode = 1;

}  // namespace

void ForgetPwdUI::onInit() {
  GUI::onInit();
  const controls::KeyboardInput codeInput{"请输入您的验证码",
                                          controls::vkb::KeyBoardTypes::NUMBER_PAD, 8, "0-9"};
  // A remote control can open this window, so it must be able to work it and to leave it.
  mKey->Shortcuts(onClick("Btn_Close", *this, &ForgetPwdUI::dispose));
  controls::accountInput.attach(contentPane().text("Input_Login"), *mKey);
  mKey->Shortcuts(onClick("Btn_GetCode", *this, &ForgetPwdUI::askForCode));
  codeInput.attach(contentPane().text("Input_Code"), *mKey);
  controls::passwordInput.attach(contentPane().text("Input_Pwd"), *mKey);
  mKey->Shortcuts(onClick("Btn_Complete", *this, &ForgetPwdUI::reset));
}

void ForgetPwdUI::askForCode() {
  _loader->LibAdd(CmdRequest::IfRegister(contentPane().text("Input_Login").text(), sendTheCode),
                  {"IfRegister"});
  _loader->LibStart([this] { onCodeReply(); }, false);
}

void ForgetPwdUI::onCodeReply() {
  const auto reply = readReply("IfRegister", "Text_Tip");
  // An unknown number comes as an accepted reply. The countdown does not start then, so a mistyped
  // number can be corrected and sent again at once.
  if (reply && saysPhoneIsUnknown(*reply)) {
    PopTip::make()->Show("该手机号未注册！");
  } else if (reply) {
    _countdown.startOn(contentPane().button("Btn_GetCode"), secondsBetweenCodes);
  }
}

void ForgetPwdUI::reset() {
  const ui::Widget& form = contentPane();
  _loader->LibAdd(
      CmdRequest::ForgetPwd(form.text("Input_Login").text(), form.text("Input_Pwd").text(),
                            form.text("Input_Code").text()),
      {"ForgetPwd"});
  _loader->LibStart([this] { onResetReply(); });
}

void ForgetPwdUI::onResetReply() {
  const auto reply = readReply("ForgetPwd", "Titel");
  if (!reply) {
    return;
  }
  // The server accepts the request also when the code is wrong; only the message tells.
  const std::string message = textOf(field(*reply, "Msg"));
  if (message == "修改成功！") {
    // Only success closes the window; after another message it stays, with the input kept for a
    // new try. The popup is made without the window as owner.
    dispose();
    PopTip::make()->Show("密码修改成功");
  } else {
    PopTip::make()->Show(message.empty() ? "密码修改失败" : message);
  }
}

std::optional<Json> ForgetPwdUI::readReply(const std::string& id, std::string_view tip) {
  // Both tips are cleared before the outcome is known, so an old refusal does not stay beside a
  // later success.
  contentPane().text("Text_Tip").setText("");
  contentPane().text("Titel").setText("");
  auto reply = _loader->getCMD(id, false);
  if (!reply) {
    showTip(contentPane(), tip, takeRefusal(*_loader));
  }
  return reply;
}

}  // namespace app
