// The card that shows a new account and its password, and leads on when it is confirmed.
#pragma once

#include "app/LoginWindow.h"

namespace app {

class RandomLogin final : public LoginWindow {
 public:
  RandomLogin() : LoginWindow("RandomLogin") {}

 private:
  void onInit() override;
  void onConfirm();
};

}  // namespace app
