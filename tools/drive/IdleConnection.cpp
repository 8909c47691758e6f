#include "drive/IdleConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace drive {

IdleConnection::IdleConnection(std::string from, int port) : _from(std::move(from)), _port(port) {
  open();
}

IdleConnection::~IdleConnection() {
  close(_socket);
}

bool IdleConnection::isClosed() const {
  pollfd state{.fd = _socket, .events = POLLIN};
  // The zero timeout makes this a check without waiting; a hang-up or error is reported even
  // though only input is asked for.
  return poll(&state, 1, 0) != 0;
}

void IdleConnection::keepOpen() {
  if (isClosed()) {
    close(_socket);
    open();
  }
}

void IdleConnection::open() {
  _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET};
  inet_pton(AF_INET, _from.c_str(), &address.sin_addr);
  // The port is still zero here, so the system picks the source port; the same structure then
  // becomes the destination.
  bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
  address.sin_port = htons(_port);
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
}

}  // namespace drive
