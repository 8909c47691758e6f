// The stand-in for the API, login, picture and asset servers: HTTPS on loopback, on threads of its
// own.
#pragma once

#include <functional>
#include <memory>

#include "platform/base/Loop.h"
#include "platform/base/Settings.h"

namespace server {

struct Options {
  platform::FilePath dataFolder;
  platform::FilePath siteFolder = platform::Settings::builtSite();
  /// 0 picks a free one.
  int port = 0;
  platform::Settings settings;
  /// Unix time, asked from any thread; the system's clock when empty.
  std::function<platform::Millis()> clock;
};

class LocalServer {
 public:
  /// Listens when it returns. Throws std::runtime_error with the cause when it cannot.
  explicit LocalServer(Options options);
  ~LocalServer();

  /// "https://127.0.0.1:PORT"
  std::string address() const;
  platform::FilePath certificate() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace server
