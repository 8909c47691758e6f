#include "app/RandomLogin.h"

#include "app/com/conf/GlobalConfig.h"

namespace app {

void RandomLogin::onInit() {
  GUI::onInit();
  mKey->Shortcuts(onClick("Btn_Sure", *this, &RandomLogin::onConfirm));
  contentPane().text("Login").setText(GlobalConfig().VisitorName);
  contentPane().text("Pwd").setText(GlobalConfig().visitorPassword);
  preload({});
}

void RandomLogin::onConfirm() {
  if (isPreloaded()) {
    enter();
  } else {
    // Another try after a failure; ignored while the first is still under way.
    preload([this] { enter(); });
  }
}

}  // namespace app
