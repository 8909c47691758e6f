// The application's one entry to WeChat: authorisation for a login, and sharing.
#pragma once

#include "facts/Namespaces.h"
#include "platform/device/Services.h"

namespace app::core {

class WeiXinApi {
 public:
  /// A chat that the user chooses, and the user's timeline.
  static constexpr const char* WXSceneSession = "WXSceneSession";
  static constexpr const char* WXSceneTimeline = "WXSceneTimeline";

  /// The first call registers the application.
  static WeiXinApi& getInstance();
  void RegisterApp();

  /// Later, `success` gets the authorisation code, or `failure` one of WeChat's three error codes.
  void LoginWX(Tie owner, std::function<void(const std::string& code)> success,
               std::function<void(int errorCode)> failure = {});

  // Each is false when the message could not be handed to WeChat.
  bool sendLinkContent(std::string scene, std::string title, std::string description,
                       std::string link, std::string pictureAddress = {});
  bool sendImageContent(std::string scene, Ptr<const Picture> picture);
  bool sendImageContentByUrl(std::string scene, std::string pictureAddress);
  bool sendAppContent(std::string scene, std::string title, std::string description,
                      std::string link, Ptr<const Picture> picture);
  bool isInstalled() const;

 private:
  bool _isRegistered = false;
};

}  // namespace app::core
