// A client of the local server over real HTTPS that shares no code with the application or the
// server's checks: for the server's tests and the benchmark, and for putting other children into a
// ranking.
#pragma once

#include <functional>
#include <memory>

#include "platform/base/Bytes.h"
#include "platform/base/Json.h"
#include "platform/base/Loop.h"

namespace httplib {
class Client;
}

namespace drive {

class ApiClient {
 public:
  struct Login {
    std::string name, uid, token;
  };

  /// `clock` gives the time stamps.
  ApiClient(const std::string& address, const platform::FilePath& certificate,
            std::function<platform::Millis()> clock);
  ~ApiClient();

  httplib::Client& https() { return *_https; }
  /// Connects from this loopback address, such as 127.0.0.2, as another device would.
  void sendFrom(const std::string& address);
  /// The reply's text. Throws std::runtime_error unless the HTTP status is 200.
  std::string post(const std::string& path, const std::string& body,
                   const std::string& contentType = "application/json");

  /// A call that is not signed.
  platform::Json open(const std::string& path, const platform::Json& fields);
  /// Each envelope has a time stamp of its own.
  platform::Json envelope(const Login& login, const platform::Json& fields) const;
  platform::Json call(const Login& login, const std::string& path,
                      const platform::Json& fields = platform::Json::object());

  /// Without a token when the server refuses.
  Login logIn(const std::string& name, const std::string& password);
  Login newVisitor();

 private:
  std::unique_ptr<httplib::Client> _https;
  std::function<platform::Millis()> _clock;
  /// The server refuses a signature it has seen: two calls alike get time stamps apart even when
  /// the clock stands still.
  mutable platform::Millis _lastClock = -1;
  mutable platform::Millis _callsThisMoment = 0;
};

}  // namespace drive
