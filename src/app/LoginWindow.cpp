/*
 * Sends login requests through one loader and carries a successful login forward. The reply goes
 * to Profile, the profile is asked for, and the progress and the address table are loaded before
 * the window gives way to the menu. Each step starts the next from the loader's callback and finds
 * its reply under the id it was queued with.
 */
#include "app/LoginWindow.h"

#include "app/Navigation.h"
#include "app/com/conf/Global.h"
#include "app/com/data/CmdRequest.h"
#include "app/com/data/CmdRequset_Math.h"
#include "app/com/data/LibBase.h"
#include "app/com/utils/AddressCombos.h"
#include "app/com/utils/PopTip.h"
#include "app/com/utils/Profile.h"
#include "app/com/utils/SavedLogin.h"
#include "app/core/WeiXinApi.h"
#include "app/module_Math/GamemodelUI/TitlesAnimationUI.h"

namespace app {

void LoginWindow::send(const Request& request, const std::string& id, Action onReply) {
  _loader->LibAdd(request, {id});
  _loader->LibStart(std::move(onReply));
}

void LoginWindow::logInWithWeChat(Action next) {
  const auto onReply = [this, next = std::move(next)] {
    if (const auto reply = _loader->getCMD("WeiXinLogin")) {
      GlobalConfig().VisitorName = textOf(field(*reply, "UserName"));
      SavedLogin::set(GlobalConfig().VisitorName, GlobalConfig().visitorPassword);
      acceptLogin(*reply, next);
    }
  };
  core::WeiXinApi::getInstance().LoginWX(
      *this,
      [this, onReply](const std::string& code) {
        send(CmdRequest::WeiXinLogin(code), "WeiXinLogin", onReply);
      },
      [](int) { PopTip::make()->Show("微信登入失败"); });
}

void LoginWindow::acceptLogin(const Json& reply, Action next) {
  Profile::logIn(reply);
  send(CmdRequest::GetUserInfo(), "UserInfo", [this, next = std::move(next)] {
    if (const auto profile = _loader->getCMD("UserInfo")) {
      Profile::read(*profile);
    }
    // Runs without a test, so callers must pass an action that is not empty.
    next();
  });
}

void LoginWindow::preload(Action success, Action failure) {
  _loader->LibAdd(CmdRequset_Math::GetGamesStatus(GlobalConfig_Math().currentMathStoryId),
                  {"GamesStatus"});
  _loader->LibAdd(LibBase::getUIPath("Address.xml"), {"AddressXml"});
  _loader->LibStart([this, success = std::move(success), failure = std::move(failure)] {
    Mathdata = _loader->getCMD("GamesStatus");
    const std::string table = _loader->fileOf("AddressXml");
    GlobalConfig().AddressXml = AddressCombos::checked(_loader->getXML("AddressXml", true), table);
    // An empty action is skipped: preload({}) merely fills Mathdata and leaves the entry to a
    // later call.
    if (const Action& next = Mathdata ? success : failure) {
      next();
    }
  });
}

// Needs a preload that succeeded, since value() throws while Mathdata is empty. Mathdata is read
// after dispose(), so the object must outlive that call.
void LoginWindow::enter() {
  if (Diefun) {
    Diefun();
  }
  dispose();
  if (field(Mathdata.value(), "Data").is_null()) {
    module_Math::GamemodelUI::TitlesAnimationUI::playThenShowMenu();
  } else {
    showMenu();
  }
}

}  // namespace app
