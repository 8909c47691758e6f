// HTTPS for many clients at once. Connections wait on one thread of their own, and a worker is
// taken only by a request that has arrived whole. One whose request does not arrive in time is
// closed, and where there is no room for a new connection, the one silent longest makes room.
#pragma once

#include <functional>
#include <memory>

#include "platform/base/Bytes.h"

namespace server {

struct HttpRequest {
  std::string method;
  /// Without the query, with each %XX decoded.
  std::string path;
  std::string contentType;
  std::string ifNoneMatch;
  /// The client's IP address: behind the trusted proxy, the one that it forwards.
  std::string client;
  platform::Bytes body;
};

struct HttpResponse {
  int status = 200;
  std::string contentType;
  platform::Bytes body;
  /// None when empty.
  std::string etag;
};

/// Where the server listens, and for whom.
struct Listening {
  /// An IPv4 or IPv6 address of this machine.
  std::string address = "127.0.0.1";
  /// 0 picks a free one.
  int port = 0;
  /// A reverse proxy whose X-Forwarded-For header names the client. It may hold any number of
  /// connections. None when empty.
  std::string trustedProxy;
  /// Connections in all; 0 for as many as the process's descriptors allow.
  int connectionLimit = 0;
};

class HttpServer {
 public:
  struct Handlers {
    /// How long a body the path takes; a longer one is answered with 413 without asking `answer`.
    std::function<std::size_t(std::string_view path)> bodyLimit;
    /// Called on a worker thread, several at a time.
    std::function<HttpResponse(const HttpRequest&)> answer;
  };

  /// No body longer than this is read at all, whatever the path.
  static constexpr std::size_t largestBody = 4 << 20;

  /// Listens. Throws std::runtime_error when it cannot.
  HttpServer(const platform::FilePath& certificate, const platform::FilePath& key,
             const Listening& listening);
  /// Drops every connection, and waits for the handlers that run.
  ~HttpServer();

  int port() const;
  /// How many connections it has taken.
  int connectionsTaken() const;
  /// How many it may hold at once.
  int connectionLimit() const;
  /// How many of their TLS handshakes resumed an earlier session.
  int sessionsResumed() const;
  /// How many times a client opened a TLS handshake: once for each, unless it offered a key for a
  /// curve that the server does not take and had to open it again with another.
  int clientHellos() const;
  /// Starts taking connections.
  void serve(Handlers handlers);

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace server
