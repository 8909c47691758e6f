// A TCP connection to the local server from a loopback address of its own that never says a word:
// for the tests and the benchmark of a server that idle sockets try to fill.
#pragma once

#include <string>

namespace drive {

class IdleConnection {
 public:
  IdleConnection(std::string from, int port);
  IdleConnection(const IdleConnection&) = delete;
  ~IdleConnection();

  /// Whether the server has closed it (or sent something, which it never does unasked).
  bool isClosed() const;
  /// Connects again once the server has closed it.
  void keepOpen();

 private:
  void open();

  std::string _from;
  int _port;
  int _socket = -1;
};

}  // namespace drive
