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
  /// Of this machine; loopback unless the server stands behind a reverse proxy.
  std::string listen = "127.0.0.1";
  /// 0 picks a free one.
  int port = 0;
  /// The reverse proxy whose X-Forwarded-For header gives the child's address for every limit.
  std::string trustedProxy;
  /// Connections at once; 0 for as many as the process's descriptors allow.
  int connectionLimit = 0;
  platform::Settings settings;
  /// Unix time, asked from any thread; the system's clock when empty.
  std::function<platform::Millis()> clock;
  HashCost hashCost = HashCost::Interactive;
  /// WeChat's lasting id of the user whom an authorisation code stands for; nothing for a bad code.
  /// Asked from any thread. When empty, every WeChat login is refused.
  std::function<std::optional<std::string>(const std::string& code)> weChatUser;
};

}  // namespace server
