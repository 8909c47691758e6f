#include "server/LocalServer.h"

#include <thread>

#include "server/Certificate.h"
#include "server/Files.h"

namespace server {
namespace {

constexpr const char* loopback = "127.0.0.1";
/// A kept-alive connection holds its thread, and one client opens six.
constexpr int threadCount = 16;
constexpr std::size_t largestBody = 4 << 20;

}  // namespace

struct LocalServer::State {
  Options options;
  std::unique_ptr<httplib::SSLServer> https;
  std::thread listener;
};

LocalServer::LocalServer(Options given) : _state(new State{std::move(given)}) {
  Options& options = _state->options;
  const auto key = options.dataFolder / "key.pem";
  ensureCertificate(certificate(), key);
  _state->https = std::make_unique<httplib::SSLServer>(certificate().c_str(), key.c_str());
  httplib::SSLServer& https = *_state->https;
  https.new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
  https.set_tcp_nodelay(true);
  https.set_keep_alive_max_count(100'000);
  https.set_payload_max_length(largestBody);
  // The library's default would let a second server share the port.
  https.set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });

  https.Get("/.*", [&options](const httplib::Request& request, httplib::Response& response) {
    serveFile(options.siteFolder, request.path, request, response);
  });

  if (options.port == 0) {
    options.port = https.bind_to_any_port(loopback);
  } else if (!https.bind_to_port(loopback, options.port)) {
    throw std::runtime_error("cannot listen on port " + std::to_string(options.port));
  }
  if (options.port < 0) {
    throw std::runtime_error("cannot listen on the loopback address");
  }
  _state->listener = std::thread([&https] { https.listen_after_bind(); });
  while (!https.is_running()) {
    std::this_thread::yield();
  }
}

LocalServer::~LocalServer() {
  _state->https->stop();
  _state->listener.join();
}

std::string LocalServer::address() const {
  return std::string("https://") + loopback + ":" + std::to_string(_state->options.port);
}

platform::FilePath LocalServer::certificate() const {
  return _state->options.dataFolder / "cert.pem";
}

}  // namespace server
