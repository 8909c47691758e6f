/*
 * Passes logins and shared messages on to the WeChat service of the current device, which `weChat`
 * looks up anew for each call. `getInstance` registers the application before it hands out the
 * instance, so callers need not do so themselves. A login answers later through its callbacks,
 * while the share methods return the result of `share` directly.
 */
#include "app/core/WeiXinApi.h"

#include "app/com/conf/GlobalConfig.h"
#include "platform/device/Device.h"

namespace app::core {
namespace {

using Kind = WeChat::Message::Kind;

WeChat& weChat() {
  return *Device::current().weChat;
}

}  // namespace

WeiXinApi& WeiXinApi::getInstance() {
  auto& instance = perRun<WeiXinApi>();
  instance.RegisterApp();
  return instance;
}

void WeiXinApi::RegisterApp() {
  // `getInstance` comes here each time, so the flag limits registration to one attempt for the
  // instance.
  if (!_isRegistered) {
    _isRegistered = true;
    weChat().registerApplication(GlobalConfig().weChatAppId);
  }
}

void WeiXinApi::LoginWX(Tie owner, std::function<void(const std::string&)> success,
                        std::function<void(int)> failure) {
  weChat().authorise(std::move(owner), [success = std::move(success), failure = std::move(failure)](
                                           const WeChat::Authorisation& answer) {
    const int error = answer.errorCode;
    // Only these three codes reach `failure`; any other code except 0 calls neither callback.
    // `failure` may be empty, but `success` must be set.
    const bool hasFailed =
        error == WeChat::cancelled || error == WeChat::sendingFailed || error == WeChat::denied;
    if (error == 0) {
      success(answer.code);
    } else if (hasFailed && failure) {
      failure(error);
    }
  });
}

bool WeiXinApi::sendLinkContent(std::string scene, std::string title, std::string description,
                                std::string link, std::string pictureAddress) {
  // The values are matched to the message's fields by position, so their order here must follow
  // the order of the fields.
  return weChat().share({Kind::Link, std::move(scene), std::move(title), std::move(description),
                         std::move(link), std::move(pictureAddress)});
}

bool WeiXinApi::sendImageContent(std::string scene, Ptr<const Picture> picture) {
  return weChat().share(
      {.kind = Kind::Picture, .scene = std::move(scene), .picture = std::move(picture)});
}

bool WeiXinApi::sendImageContentByUrl(std::string scene, std::string pictureAddress) {
  return weChat().share({.kind = Kind::Picture,
                         .scene = std::move(scene),
                         .pictureAddress = std::move(pictureAddress)});
}

bool WeiXinApi::sendAppContent(std::string scene, std::string title, std::string description,
                               std::string link, Ptr<const Picture> picture) {
  // The empty text fills the place of the picture address, so that the picture itself lands in the
  // field after it.
  return weChat().share({Kind::App, std::move(scene), std::move(title), std::move(description),
                         std::move(link), "", std::move(picture)});
}

bool WeiXinApi::isInstalled() const {
  return weChat().isInstalled();
}

}  // namespace app::core
