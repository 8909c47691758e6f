// The start screen. It logs in with the saved account, or checks the version and offers a visitor
// account, the account login, the password reset and WeChat.
#pragma once

#include "app/LoginWindow.h"

namespace app {

class LoginView final : public LoginWindow {
 public:
  LoginView() : LoginWindow("LoginView") {}

 private:
  void onInit() override;
  void registerKeys();
  void logIn(const std::string& account, const std::string& password, Action next,
             Action refused = {});
  void onVisitor();
  /// Shows a window over this one, which closes both when it leads on.
  template <class T>
  void showAbove();
};

}  // namespace app
