#include "app/LoginView.h"

#include "app/CheckVer.h"
#include "app/ForgetPwdUI.h"
#include "app/LoginUI.h"
#include "app/RandomLogin.h"
#include "app/com/conf/GlobalConfig.h"
#include "app/com/data/CmdRequest.h"
#include "app/com/utils/SavedLogin.h"

namespace app {

template <class T>
void LoginView::showAbove() {
  showWindow<T>()->Diefun = [this, tie = Tie(*this)] { tie.call([this] { dispose(); }); };
}

void LoginView::onInit() {
  GUI::onInit();
  onClick("Btn_Visition", *this, &LoginView::onVisitor);
  onClick("Btn_Login", *this, [this] { showAbove<LoginUI>(); });
  onClick("Btn_Forget", *this, [] { showWindow<ForgetPwdUI>(); });
  onClick("Btn_WeiXin", *this, [this] {
    logInWithWeChat([this] { showAbove<RandomLogin>(); });
  }).setVisible(true);
  GlobalConfig().isFormal = false;

  if (!_logsIn || SavedLogin::userName().empty() || SavedLogin::password().empty()) {
    launch<CheckVer>()->GetVerSion();
    registerKeys();
    return;
  }
  // Whatever stops the saved account on its way in, the buttons must answer the remote as well.
  logIn(
      SavedLogin::userName(), SavedLogin::password(),
      [this] { preload([this] { enter(); }, [this] { registerKeys(); }); },
      [this] { registerKeys(); });
}

void LoginView::registerKeys() {
  for (const char* button : {"Btn_Visition", "Btn_Login", "Btn_Forget", "Btn_WeiXin"}) {
    mKey->Shortcuts(contentPane().child(button));
  }
}

void LoginView::logIn(const std::string& account, const std::string& password, Action next,
                      Action refused) {
  send(CmdRequest::Login(account, password), "Login",
       [this, next = std::move(next), refused = std::move(refused)] {
         if (const auto reply = _loader->getCMD("Login")) {
           acceptLogin(*reply, next);
         } else if (refused) {
           refused();
         }
       });
}

void LoginView::onVisitor() {
  send(CmdRequest::GetUserName(), "GetVisitorName", [this] {
    const auto reply = _loader->getCMD("GetVisitorName");
    if (!reply) {
      return;
    }
    GlobalConfigState& config = GlobalConfig();
    config.VisitorName = textOf(field(*reply, "Data"));
    // Saved before the login, so that the new account is not lost when that fails. It replaces
    // an account whose login has just failed: the store must name the account that is in, since
    // the settings screen reads it as such when it changes the password or tells a visitor.
    SavedLogin::set(config.VisitorName, config.visitorPassword);
    SavedLogin::markRemembered();
    SavedLogin::flush();
    logIn(config.VisitorName, config.visitorPassword, [this] { showAbove<RandomLogin>(); });
  });
}

}  // namespace app
