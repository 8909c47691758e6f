// The stand-in for the API, login, picture and asset servers: HTTPS on loopback, on threads of its
// own.
#pragma once

#include <memory>

#include "server/Options.h"

namespace server {

class LocalServer {
 public:
  /// Listens when it returns. Throws std::runtime_error with the cause when it cannot.
  explicit LocalServer(Options options);
  ~LocalServer();

  /// "https://127.0.0.1:PORT"
  std::string address() const;
  platform::FilePath certificate() const;
  /// How many connections its clients have opened.
  int connectionsTaken() const;
  /// How many of their TLS handshakes resumed an earlier session.
  int sessionsResumed() const;
  /// How many times they opened one: once for each handshake, where the client offered a key the
  /// server takes.
  int clientHellos() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace server
