// The start screen. It logs in with the saved account, or checks the version and offers a visitor
// account, the account login, the password reset and WeChat.
#pragma once

#include "app/LoginWindow.h"

namespace app {

class LoginView final : public LoginWindow {
 public:
  LoginView() : LoginWindow("LoginView") {}
  /// Waits for the child in place of logging in with the saved account.
  void holdSavedLogin() { _logsIn = false; }

 private:
  void onInit() override;
  bool isStartScreen() const override { return true; }
  void registerKeys();
  void logIn(const std::string& account, const std::string& password, Action next,
             Action refused = {});
  void onVisitor();
  /// Shows a window over this one, which closes both when it leads on.
  template <class T>
  void showAbove();

  bool _logsIn = true;
};

}  // namespace app
