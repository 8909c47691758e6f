// What a local server is started with.
#pragma once

#include <functional>

#include "platform/base/Loop.h"
#include "platform/base/Settings.h"
#include "server/Secrets.h"

namespace server {

struct Options {
  platform::FilePath dataFolder;
  platform::FilePath siteFolder = platform::Settings::builtSite();
  /// 0 picks a free one.
  int port = 0;
  platform::Settings settings;
  /// Unix time, asked from any thread; the system's clock when empty.
  std::function<platform::Millis()> clock;
  HashCost hashCost = HashCost::Interactive;
  /// WeChat's lasting id of the user whom an authorisation code stands for; nothing for a bad code.
  /// Asked from any thread. When empty, every WeChat login is refused.
  std::function<std::optional<std::string>(const std::string& code)> weChatUser;
};

}  // namespace server
