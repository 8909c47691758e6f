#include "server/Http.h"

#include <atomic>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <charconv>
#include <iostream>
#include <mutex>
#include <thread>

#include "platform/base/Text.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using beast::error_code;
using namespace std::chrono_literals;

/// The application opens up to six; the rest are a margin for other programs on the device.
constexpr int connectionsPerAddress = 32;
/// Well below the descriptors a process gets by default.
constexpr int connectionsInAll = 512;
/// A handshake, and the next request's header, must arrive within this. It also ends a kept-alive
/// connection that stays idle.
constexpr auto handshakeTime = 5s;
constexpr auto headerTime = 10s;
/// For a body of a few MiB even on a slow link, and for a reply.
constexpr auto transferTime = 20s;
/// After a refusal that closes the connection, how long the rest of the request is taken.
constexpr auto drainTime = 2s;
constexpr std::uint32_t largestHeader = 16 << 10;
/// The calls take turns anyway; more workers let files be served beside them.
constexpr int workerCount = 8;

/// Of a body, only the first `kept` bytes are kept; the rest is counted and dropped, so that a
/// sender who goes on writing lives to read the refusal.
struct BoundedBody {
  struct value_type {
    std::string bytes;
    std::size_t kept = 0;
    std::size_t size = 0;
  };

  class reader {
   public:
    template <bool isRequest, class Fields>
    reader(http::header<isRequest, Fields>& /*header*/, value_type& body) : _body(body) {}

    void init(const boost::optional<std::uint64_t>& /*length*/, error_code& error) { error = {}; }

    template <class Buffers>
    std::size_t put(const Buffers& buffers, error_code& error) {
      error = {};
      std::size_t taken = 0;
      for (auto at = asio::buffer_sequence_begin(buffers); at != asio::buffer_sequence_end(buffers);
           ++at) {
        const asio::const_buffer buffer = *at;
        const std::size_t room = _body.kept - std::min(_body.kept, _body.size);
        _body.bytes.append(static_cast<const char*>(buffer.data()), std::min(room, buffer.size()));
        _body.size += buffer.size();
        taken += buffer.size();
      }
      return taken;
    }

    void finish(error_code& error) { error = {}; }

   private:
    value_type& _body;
  };
};

std::string decodedPath(std::string_view target) {
  target = target.substr(0, target.find('?'));
  std::string path;
  for (std::size_t at = 0; at < target.size(); ++at) {
    const auto digits = at + 2 < target.size() ? target.substr(at + 1, 2) : std::string_view();
    unsigned value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (target[at] == '%' && error == std::errc() && end == digits.data() + digits.size()) {
      path += static_cast<char>(value);
      at += 2;
    } else {
      path += target[at];
    }
  }
  return path;
}

std::string textOf(beast::string_view view) {
  return {view.data(), view.size()};
}

/// How many connections each address holds. For any thread.
class Occupancy {
 public:
  bool admit(const std::string& address) {
    const std::scoped_lock lock(_mutex);
    int& count = _byAddress[address];
    if (_inAll >= connectionsInAll || count >= connectionsPerAddress) {
      if (count == 0) {
        _byAddress.erase(address);
      }
      return false;
    }
    ++count;
    ++_inAll;
    return true;
  }

  void release(const std::string& address) {
    const std::scoped_lock lock(_mutex);
    --_inAll;
    if (--_byAddress[address] == 0) {
      _byAddress.erase(address);
    }
  }

 private:
  std::mutex _mutex;
  std::map<std::string, int> _byAddress;
  int _inAll = 0;
};

struct Shared {
  HttpServer::Handlers handlers;
  Occupancy occupancy;
  asio::thread_pool* workers = nullptr;
};

class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, asio::ssl::context& tls, Shared& shared, std::string client)
      : _stream(std::move(socket), tls), _shared(shared), _client(std::move(client)) {}
  Session(const Session&) = delete;
  ~Session() { _shared.occupancy.release(_client); }

  void start() {
    lowest().expires_after(handshakeTime);
    _stream.async_handshake(asio::ssl::stream_base::server,
                            [self = shared_from_this()](error_code error) {
                              if (!error) {
                                self->readHeader();
                              }
                            });
  }

 private:
  using Parser = http::request_parser<BoundedBody>;

  beast::tcp_stream& lowest() { return beast::get_lowest_layer(_stream); }

  void readHeader() {
    _parser.emplace();
    _parser->header_limit(largestHeader);
    _parser->body_limit(HttpServer::largestBody);
    lowest().expires_after(headerTime);
    http::async_read_header(
        _stream, _buffer, *_parser,
        [self = shared_from_this()](error_code error, std::size_t) { self->readBody(error); });
  }

  void readBody(error_code error) {
    if (error) {
      refuse(error);
      return;
    }
    auto& message = _parser->get();
    message.body().kept = _shared.handlers.bodyLimit(decodedPath(textOf(message.target())));
    lowest().expires_after(transferTime);
    http::async_read(
        _stream, _buffer, *_parser,
        [self = shared_from_this()](error_code error, std::size_t) { self->answer(error); });
  }

  /// Answers a request that could not be read, if there is any point.
  void refuse(error_code error) {
    if (error == http::error::body_limit) {
      respond({.status = 413}, false);
    } else if (error == http::error::header_limit) {
      respond({.status = 431}, false);
    } else if (error.category() == make_error_code(http::error::end_of_stream).category() &&
               error != http::error::end_of_stream && error != http::error::partial_message) {
      respond({.status = 400}, false);
    }
    // Otherwise the client has gone or has taken too long, and the connection simply ends.
  }

  void answer(error_code error) {
    if (error) {
      refuse(error);
      return;
    }
    auto& message = _parser->get();
    BoundedBody::value_type& body = message.body();
    const bool keepAlive = message.keep_alive();
    const auto encoding = message[http::field::content_encoding];
    if (!encoding.empty() && encoding != "identity") {
      respond({.status = 415}, false);
      return;
    }
    if (body.size > body.kept) {
      respond({.status = 413}, false);
      return;
    }
    HttpRequest request{.method = textOf(message.method_string()),
                        .path = decodedPath(textOf(message.target())),
                        .contentType = textOf(message[http::field::content_type]),
                        .ifNoneMatch = textOf(message[http::field::if_none_match]),
                        .client = _client,
                        .body = std::move(body.bytes)};
    asio::post(*_shared.workers,
               [self = shared_from_this(), request = std::move(request), keepAlive]() mutable {
                 HttpResponse response;
                 try {
                   response = self->_shared.handlers.answer(request);
                 } catch (const std::exception& error) {
                   std::cerr << "local server: " << error.what() << '\n';
                   response = {.status = 500};
                 }
                 const auto executor = self->_stream.get_executor();
                 asio::post(executor, [self = std::move(self), response = std::move(response),
                                       keepAlive]() mutable {
                   self->respond(std::move(response), keepAlive);
                 });
               });
  }

  void respond(HttpResponse answer, bool keepAlive) {
    auto response = std::make_shared<http::response<http::string_body>>(
        static_cast<http::status>(answer.status), 11);
    if (!answer.contentType.empty()) {
      response->set(http::field::content_type, answer.contentType);
    }
    if (!answer.etag.empty()) {
      response->set(http::field::etag, answer.etag);
    }
    response->body() = std::move(answer.body);
    response->keep_alive(keepAlive);
    response->prepare_payload();
    lowest().expires_after(transferTime);
    http::async_write(
        _stream, *response,
        [self = shared_from_this(), response, keepAlive](error_code error, std::size_t) {
          if (error) {
            return;
          }
          if (keepAlive) {
            self->readHeader();
          } else {
            self->drain();
          }
        });
  }

  /// Ends the connection once the client has stopped sending, or after a moment: a socket closed
  /// with bytes unread would reset the connection before the reply is read.
  void drain() {
    error_code ignored;
    lowest().socket().shutdown(tcp::socket::shutdown_send, ignored);
    lowest().expires_after(drainTime);
    lowest().async_read_some(asio::buffer(_scrap),
                             [self = shared_from_this()](error_code error, std::size_t) {
                               if (!error) {
                                 self->drainMore();
                               }
                             });
  }

  void drainMore() {
    lowest().async_read_some(asio::buffer(_scrap),
                             [self = shared_from_this()](error_code error, std::size_t) {
                               if (!error) {
                                 self->drainMore();
                               }
                             });
  }

  beast::ssl_stream<beast::tcp_stream> _stream;
  Shared& _shared;
  const std::string _client;
  beast::flat_buffer _buffer;
  std::optional<Parser> _parser;
  std::array<char, 16 << 10> _scrap{};
};

}  // namespace

struct HttpServer::State {
  Shared shared;
  asio::ssl::context tls{asio::ssl::context::tls_server};
  asio::io_context io{1};
  tcp::acceptor acceptor{io};
  asio::steady_timer pause{io};
  /// After the io context, so that the sessions which its abandoned tasks hold go first.
  asio::thread_pool workers{workerCount};
  std::thread thread;
  std::atomic<int> taken = 0;
  std::atomic<int> hellos = 0;

  void accept() {
    acceptor.async_accept([this](error_code error, tcp::socket socket) {
      if (error == asio::error::operation_aborted) {
        return;
      }
      if (error) {
        // Most likely out of descriptors: the connections that end will give some back.
        pause.expires_after(50ms);
        pause.async_wait([this](error_code) { accept(); });
        return;
      }
      ++taken;
      error_code noPeer;
      const tcp::endpoint peer = socket.remote_endpoint(noPeer);
      const std::string client = noPeer ? std::string() : peer.address().to_string();
      // One that is not admitted is closed at once, as its socket goes.
      if (!noPeer && shared.occupancy.admit(client)) {
        error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        std::make_shared<Session>(std::move(socket), tls, shared, client)->start();
      }
      accept();
    });
  }
};

HttpServer::HttpServer(const platform::FilePath& certificate, const platform::FilePath& key,
                       int port)
    : _state(std::make_unique<State>()) {
  asio::ssl::context& tls = _state->tls;
  tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                  asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                  asio::ssl::context::no_tlsv1_1);
  // The library's own choice for the key exchange is P-384, which it computes several times slower
  // than these two, and which costs a client that offered X25519 a second round trip.
  if (SSL_CTX_set1_groups_list(tls.native_handle(), "X25519:P-256") != 1) {
    throw std::runtime_error("the TLS library knows neither X25519 nor P-256");
  }
  SSL_CTX_set_msg_callback_arg(tls.native_handle(), &_state->hellos);
  SSL_CTX_set_msg_callback(tls.native_handle(), [](int written, int, int type, const void* message,
                                                   std::size_t length, SSL*, void* hellos) {
    if (!written && type == SSL3_RT_HANDSHAKE && length > 0 &&
        *static_cast<const unsigned char*>(message) == SSL3_MT_CLIENT_HELLO) {
      ++*static_cast<std::atomic<int>*>(hellos);
    }
  });
  tls.use_certificate_chain_file(certificate.string());
  tls.use_private_key_file(key.string(), asio::ssl::context::pem);

  tcp::acceptor& acceptor = _state->acceptor;
  const tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"),
                               static_cast<unsigned short>(port));
  error_code error;
  acceptor.open(endpoint.protocol(), error);
  if (!error) {
    // Lets a restarted server take its port while old connections linger; on Linux two listeners
    // still cannot share it.
    acceptor.set_option(tcp::acceptor::reuse_address(true), error);
  }
  if (!error) {
    acceptor.bind(endpoint, error);
  }
  if (!error) {
    acceptor.listen(asio::socket_base::max_listen_connections, error);
  }
  if (error) {
    throw std::runtime_error(port != 0 ? platform::concat("cannot listen on port ", port)
                                       : "cannot listen on the loopback address");
  }
}

HttpServer::~HttpServer() {
  if (_state->thread.joinable()) {
    _state->io.stop();
    _state->thread.join();
  }
  _state->workers.stop();
  _state->workers.join();
}

int HttpServer::port() const {
  return _state->acceptor.local_endpoint().port();
}

int HttpServer::connectionsTaken() const {
  return _state->taken;
}

int HttpServer::sessionsResumed() const {
  return static_cast<int>(SSL_CTX_sess_hits(_state->tls.native_handle()));
}

int HttpServer::clientHellos() const {
  return _state->hellos;
}

void HttpServer::serve(Handlers handlers) {
  _state->shared.handlers = std::move(handlers);
  _state->shared.workers = &_state->workers;
  _state->accept();
  _state->thread = std::thread([&io = _state->io] { io.run(); });
}

}  // namespace server
