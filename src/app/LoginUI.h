// The window for logging in with a phone or visitor number and a password, or with WeChat.
#pragma once

#include "app/LoginWindow.h"

namespace app {

class LoginUI final : public LoginWindow {
 public:
  LoginUI() : LoginWindow("LoginUI") {}

 private:
  void onInit() override;
  void onLogin();
  void onLoginReply(const std::string& account, const std::string& password);
  void onForgotten();
  void leadOn();
};

}  // namespace app
