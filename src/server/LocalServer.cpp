/*
 * Joins the backend, its API and the HTTPS server into one running whole. The constructor prepares
 * the certificate, sweeps the backend, listens, notes the address and at last begins to serve, in
 * that order, so that no request meets a half-made state. From then on POST requests go to the
 * API, and GET requests to files of the photo folder or the site.
 */
#include "server/LocalServer.h"

#include "platform/base/Text.h"
#include "server/Certificate.h"
#include "server/Files.h"
#include "server/Posts.h"

namespace server {
namespace {

/// How a client on this machine reaches an address that the server listens on.
std::string hostOf(const std::string& listened) {
  // A wildcard address can be listened on but is no destination, so loopback of the same family
  // stands in for it.
  if (listened == "0.0.0.0") {
    return "127.0.0.1";
  }
  if (listened == "::") {
    return "[::1]";
  }
  // A colon marks IPv6, whose brackets keep it apart from the port: "::1" becomes "[::1]".
  return listened.find(':') != std::string::npos ? "[" + listened + "]" : listened;
}

}  // namespace

struct LocalServer::State {
  explicit State(Options options) : backend(std::move(options)) {}

  Backend backend;
  Api api{backend};
  /// Last, so that it stops before what its requests use.
  std::optional<HttpServer> https;
};

LocalServer::LocalServer(Options given) : _state(std::make_unique<State>(std::move(given))) {
  Backend& backend = _state->backend;
  // `given` has been moved into the state by now, so the options are read from there.
  const Options& options = backend.options;
  const auto key = options.dataFolder / "key.pem";
  ensureCertificate(certificate(), key);
  backend.sweep();
  HttpServer& https = _state->https.emplace(certificate(), key,
                                            Listening{.address = options.listen,
                                                      .port = options.port,
                                                      .trustedProxy = options.trustedProxy,
                                                      .connectionLimit = options.connectionLimit});
  // Port 0 becomes a real one by listening, so the server is asked for it. Set before `serve`,
  // while no worker runs.
  backend.address = platform::concat("https://", hostOf(options.listen), ':', https.port());
  // The handler's references stay good: both objects live in the heap-held state, and `https`,
  // destroyed first, waits for running handlers.
  https.serve({.bodyLimit = bodyLimitOf,
               .answer = [&backend, &api = _state->api](const HttpRequest& request) {
                 if (request.method == "POST") {
                   return servePost(api, request);
                 }
                 if (request.method != "GET") {
                   return HttpResponse{.status = 405};
                 }
                 const std::string_view path = request.path;
                 // The photo folder gets the bare name, "/photos/a.jpg" giving "a.jpg"; the site
                 // folder gets the path with its leading slash.
                 return path.starts_with(Photos::pathPrefix)
                            ? serveFile(backend.photos.folder(),
                                        path.substr(Photos::pathPrefix.size()), request.ifNoneMatch)
                            : serveFile(backend.options.siteFolder, path, request.ifNoneMatch);
               }});
}

// Defined here, where `State` is complete, as its unique_ptr needs in order to delete it.
LocalServer::~LocalServer() = default;

std::string LocalServer::address() const {
  return _state->backend.address;
}

platform::FilePath LocalServer::certificate() const {
  return _state->backend.options.dataFolder / "cert.pem";
}

int LocalServer::connectionsTaken() const {
  return _state->https->connectionsTaken();
}

int LocalServer::sessionsResumed() const {
  return _state->https->sessionsResumed();
}

int LocalServer::clientHellos() const {
  return _state->https->clientHellos();
}

}  // namespace server
