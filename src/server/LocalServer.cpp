#include "server/LocalServer.h"

#include <thread>

#include "platform/base/Text.h"
#include "server/Certificate.h"
#include "server/Files.h"
#include "server/Posts.h"

namespace server {
namespace {

constexpr const char* loopback = "127.0.0.1";
/// A kept-alive connection holds its thread, and one client opens six.
constexpr int threadCount = 16;

/// Gives the port taken.
int bind(httplib::Server& https, int port) {
  if (port != 0 && !https.bind_to_port(loopback, port)) {
    throw std::runtime_error("cannot listen on port " + std::to_string(port));
  }
  const int taken = port != 0 ? port : https.bind_to_any_port(loopback);
  if (taken < 0) {
    throw std::runtime_error("cannot listen on the loopback address");
  }
  return taken;
}

}  // namespace

struct LocalServer::State {
  explicit State(Options options) : backend(std::move(options)) {}

  Backend backend;
  Api api{backend};
  std::unique_ptr<httplib::SSLServer> https;
  std::thread listener;
};

LocalServer::LocalServer(Options given) : _state(std::make_unique<State>(std::move(given))) {
  Backend& backend = _state->backend;
  const Options& options = backend.options;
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

  https.Get("/.*", [&backend](const httplib::Request& request, httplib::Response& response) {
    const std::string_view path = request.path;
    if (path.starts_with(Photos::pathPrefix)) {
      serveFile(backend.photos.folder(), path.substr(Photos::pathPrefix.size()), request, response);
    } else {
      serveFile(backend.options.siteFolder, path, request, response);
    }
  });
  https.Post("/.*",
             [&api = _state->api](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& reader) {
               servePost(api, request, reader, response);
             });

  backend.address = platform::concat("https://", loopback, ':', bind(https, options.port));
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
  return _state->backend.address;
}

platform::FilePath LocalServer::certificate() const {
  return _state->backend.options.dataFolder / "cert.pem";
}

}  // namespace server
