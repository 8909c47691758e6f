// The password tab and the account switch of the settings window.
#include "app/Navigation.h"
#include "app/SettingView.h"
#include "app/com/conf/GlobalConfig.h"
#include "app/com/data/CmdRequest.h"
#include "app/com/utils/PopTip.h"
#include "app/com/utils/Profile.h"
#include "app/com/utils/SavedLogin.h"
#include "app/ui/controls/KeyboardInput.h"
#include "platform/base/Text.h"

namespace app {
namespace {

// Shows why an entry is turned down, as a popup of the confirm type.
void refuse(const std::string& reason) {
  PopTip::make()->Show(reason, {}, 0, PopTip::POPTYPE_CONFIRM);
}

}  // namespace

// A visitor sets a first password on page 0 and is not asked for the present one; other accounts
// change theirs on page 1. The choice is made once and captured by the click handler, so the form
// on show and the method that reads it agree.
void SettingView::showPassword() {
  ui::Widget& page = addPage("SetPwdUI");
  const bool isFirst = isVisitorAccount();
  page.controller("c1").setPage(isFirst ? 0 : 1);
  page.text("set/Text_UserName").setText(SavedLogin::userName());
  page.text("change/Text_UserNameNew").setText(SavedLogin::userName());
  for (const char* input : {"set/Input_SetPwd", "set/Input_SetPwd_True"}) {
    controls::passwordInput.attach(page.text(input));
  }
  // Takes over just the caption and the layout of passwordInput; its other settings stay at their
  // defaults for the change form.
  const controls::KeyboardInput unlimited{controls::passwordInput.caption,
                                          controls::passwordInput.layout};
  for (const char* input :
       {"change/Input_OldPwd", "change/Input_NewPwd", "change/Input_NewPwd_True"}) {
    unlimited.attach(page.text(input));
  }
  page.child("Btn_onCure").on(events::click, _pageScope, [this, isFirst] {
    isFirst ? setFirstPassword() : changePassword();
  });
}

void SettingView::setFirstPassword() {
  const std::string password = _page->text("set/Input_SetPwd").text();
  const std::string repeated = _page->text("set/Input_SetPwd_True").text();
  if (password.empty() || repeated.empty()) {
    refuse("设置的密码不能为空");
  } else if (password != repeated) {
    refuse("您输入的设置密码不一致,请重新输入设置密码!");
  } else {
    sendPassword(password);
  }
}

void SettingView::changePassword() {
  const std::string present = _page->text("change/Input_OldPwd").text();
  const std::string password = _page->text("change/Input_NewPwd").text();
  const std::string repeated = _page->text("change/Input_NewPwd_True").text();
  // Compared before the empty check: with "abc" saved, an empty input is reported as a wrong
  // password and not as an empty one.
  if (present != SavedLogin::password()) {
    refuse("现在的密码不正确");
  } else if (present.empty() || password.empty() || repeated.empty()) {
    refuse("修改密码不能为空");
  } else if (password != repeated) {
    refuse("您输入的修改密码不一致,请重新输入修改密码!");
  } else {
    sendPassword(password);
  }
}

// Expects a password that the caller has already checked. The saved login changes only after the
// server's reply, so a failed request leaves the old password in the store, and changePassword()
// goes on comparing with that one.
void SettingView::sendPassword(const std::string& password) {
  send(CmdRequest::UpdatePwd(password), "SetPwd", [this, password] {
    if (_loader->getCMD("SetPwd")) {
      PopTip::make()->Show("修改密码成功", {}, 3);
      SavedLogin::set(SavedLogin::userName(), password);
      SavedLogin::flush();
    }
  });
}

void SettingView::showAccountSwitch() {
  ui::Widget& page = addPage("ExchangeUserUI");
  controls::accountInput.attach(page.text("Input_Login_User"));
  controls::passwordInput.attach(page.text("Input_Pwd_User"));
  page.child("Btn_Login").on(events::click, _pageScope, [this] { switchAccount(); });
}

// Turns down empty input and overlong names before any request goes out. The length is compared in
// characters, and a name of exactly longestTypedName still passes.
void SettingView::switchAccount() {
  const std::string account = _page->text("Input_Login_User").text();
  const std::string password = _page->text("Input_Pwd_User").text();
  if (account.empty() || password.empty()) {
    PopTip::make()->Show("请输入账号或密码");
  } else if (characterCount(account) > SavedLogin::longestTypedName) {
    PopTip::make()->Show("请输入正确的手机号码", "获取数据失败");
  } else {
    // The lambda keeps copies of both entries, so what is saved later is what was sent, even if
    // the inputs have changed meanwhile.
    send(CmdRequest::Login(account, password), "Login", [this, account, password] {
      if (const auto reply = _loader->getCMD("Login")) {
        onSwitched(*reply, account, password);
      }
    });
  }
}

void SettingView::onSwitched(const Json& reply, const std::string& account,
                             const std::string& password) {
  // Only now: a refused login leaves the present account as it was, visitor or not.
  GlobalConfig().isFormal = true;
  // The length alone decides: a name of exactly visitorNameLength characters counts as a
  // visitor's.
  GlobalConfig().isVisitor = characterCount(account) == SavedLogin::visitorNameLength;
  SavedLogin::set(account, password);
  SavedLogin::flush();
  Profile::logIn(reply);
  // Asked for after Profile has taken the login reply. The switch goes ahead even when no profile
  // comes back.
  send(CmdRequest::GetUserInfo(), "UserInfo", [this] {
    if (const auto profile = _loader->getCMD("UserInfo")) {
      Profile::read(*profile);
    }
    // The page beneath closes first, then this window, and the menu opens last, so that it does
    // not come up over screens of the former account.
    notify(dieFun);
    dispose();
    showMenu();
  });
}

}  // namespace app
