/*
 * Fills in the saved login, checks what is typed and sends it to the server. An accepted reply is
 * saved, then handed to `acceptLogin`, which is given `leadOn` to continue with. The WeChat button
 * joins at the same `leadOn`, so both ways go through `preload` before `enter`.
 */
#include "app/LoginUI.h"

#include "app/ForgetPwdUI.h"
#include "app/com/conf/GlobalConfig.h"
#include "app/com/data/CmdRequest.h"
#include "app/com/utils/FormTip.h"
#include "app/com/utils/SavedLogin.h"
#include "app/ui/controls/KeyboardInput.h"
#include "platform/base/Text.h"

namespace app {

void LoginUI::onInit() {
  GUI::onInit();
  GlobalConfig().isFormal = false;
  TextField& account = contentPane().text("Input_Login");
  TextField& password = contentPane().text("Input_Pwd");
  if (!SavedLogin::userName().empty()) {
    account.setText(SavedLogin::userName());
    password.setText(SavedLogin::password());
  }
  mKey->Shortcuts(onClick("Btn_Close", *this, &LoginUI::dispose));
  controls::accountInput.attach(account, *mKey);
  controls::passwordInput.attach(password, *mKey);
  mKey->Shortcuts(onClick("Btn_Login", *this, &LoginUI::onLogin));
  mKey->Shortcuts(onClick("Btn_ForgetPwd", *this, &LoginUI::onForgotten));
  mKey->Shortcuts(onClick("Btn_WeiXin", *this, [this] { logInWithWeChat([this] { leadOn(); }); }));
}

void LoginUI::onLogin() {
  const std::string account = contentPane().text("Input_Login").text();
  const std::string password = contentPane().text("Input_Pwd").text();
  // Both flags are set before the input is checked, so they change even when nothing is sent. A
  // visitor is recognised by the length of the name alone.
  GlobalConfig().isFormal = true;
  GlobalConfig().isVisitor = characterCount(account) == SavedLogin::visitorNameLength;
  if (account.empty() || password.empty()) {
    showTip(contentPane(), "Titel", "请输入账号或密码");
  } else if (characterCount(account) > SavedLogin::longestTypedName) {
    showTip(contentPane(), "Titel", "请输入正确的手机号码");
  } else {
    // Account and password are captured as copies, so what gets saved is what the server accepted,
    // even if the fields have changed since.
    send(CmdRequest::Login(account, password), "Login",
         [this, account, password] { onLoginReply(account, password); });
  }
}

void LoginUI::onLoginReply(const std::string& account, const std::string& password) {
  const auto reply = _loader->getCMD("Login", false);
  if (!reply) {
    showTip(contentPane(), "Titel", takeRefusal(*_loader));
    return;
  }
  // Reached only after an accepted login, so a mistyped password does not replace the saved one.
  // It is written out before the window leads on.
  if (GlobalConfig().isFormal) {
    SavedLogin::set(account, password);
    SavedLogin::flush();
  }
  acceptLogin(*reply, [this] { leadOn(); });
}

void LoginUI::onForgotten() {
  showWindow<ForgetPwdUI>();
  dispose();
}

// `enter` waits for `preload` to call back, so it must not be called directly from a login
// handler.
void LoginUI::leadOn() {
  preload([this] { enter(); });
}

}  // namespace app
