#include "server/Http.h"

#include <sys/resource.h>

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
#include <set>
#include <thread>

#include "platform/base/Text.h"
#include "server/Workload.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using beast::error_code;
using namespace std::chrono_literals;

/// The application keeps one connection to a server on its own machine, and up to six to a server
/// elsewhere, the toolkit's limit for one host; the rest are for the other devices behind one
/// router. Past this, the address's own connection that has been silent longest makes room.
constexpr int connectionsPerAddress = 128;
/// Descriptors kept for what is not a connection: the database, photos and site files.
constexpr int descriptorsForFiles = 256;
constexpr int fewestConnections = 64;
/// A handshake, and the next request's header, must arrive within this. It also ends a kept-alive
/// connection that stays idle.
constexpr auto handshakeTime = 5s;
constexpr auto headerTime = 10s;
/// For a body of a few MiB even on a slow link, and for a reply.
constexpr auto transferTime = 20s;
/// After a refusal that closes the connection, how long the rest of the request is taken.
constexpr auto drainTime = 2s;
constexpr std::uint32_t largestHeader = 16 << 10;
/// The header by which a reverse proxy names the client.
constexpr const char* forwardedFor = "X-Forwarded-For";
/// TLS 1.2 with authenticated encryption only; TLS 1.3 has nothing else.
constexpr const char* tls12Suites =
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-ECDSA-AES256-GCM-SHA384:ECDHE-ECDSA-CHACHA20-POLY1305:"
    "ECDHE-RSA-AES128-GCM-SHA256:ECDHE-RSA-AES256-GCM-SHA384:ECDHE-RSA-CHACHA20-POLY1305";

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

/// A connection that can be told to make room.
class Closable {
 public:
  virtual void makeRoom() = 0;

 protected:
  ~Closable() = default;
};

/// The connections that each address holds, and which of them are silent: in their handshake, or
/// waiting for a request's header. Where there is no room for one more, the silent one of the
/// address that holds most (or of the newcomer's address, where that is full) that has been silent
/// longest is closed. For any thread.
class Occupancy {
 public:
  Occupancy(int inAll, std::string exempt) : _inAll(inAll), _exempt(std::move(exempt)) {}

  int limit() const { return _inAll; }

  /// False when nothing can make room: every connection is in the middle of a request.
  bool admit(const std::shared_ptr<Closable>& connection, const std::string& address) {
    std::shared_ptr<Closable> victim;
    {
      const std::scoped_lock lock(_mutex);
      const int held = _byAddress.contains(address) ? _byAddress[address].count : 0;
      const bool isAddressFull = address != _exempt && held >= connectionsPerAddress;
      if (isAddressFull || _count >= _inAll) {
        victim = takeVictim(isAddressFull ? &address : nullptr);
        if (!victim) {
          return false;
        }
      }
      Holder& holder = _byAddress[address];
      setCount(address, holder, holder.count + 1);
      ++_count;
      _entries[connection.get()] = {connection, address, Clock::now(), true};
      holder.silent.emplace(_entries[connection.get()].since, connection.get());
    }
    // Outside the lock, as its end comes back here.
    if (victim) {
      victim->makeRoom();
    }
    return true;
  }

  void silent(Closable* connection) { mark(connection, true); }
  void busy(Closable* connection) { mark(connection, false); }

  void release(Closable* connection) {
    const std::scoped_lock lock(_mutex);
    forget(connection);
  }

 private:
  using Clock = std::chrono::steady_clock;
  struct Entry {
    std::weak_ptr<Closable> connection;
    std::string address;
    Clock::time_point since;
    bool isSilent;
  };
  struct Holder {
    int count = 0;
    std::set<std::pair<Clock::time_point, Closable*>> silent;
  };

  void setCount(const std::string& address, Holder& holder, int count) {
    _byCount.erase({holder.count, address});
    holder.count = count;
    if (count > 0) {
      _byCount.emplace(count, address);
    }
  }

  void mark(Closable* connection, bool isSilent) {
    const std::scoped_lock lock(_mutex);
    const auto found = _entries.find(connection);
    if (found == _entries.end() || found->second.isSilent == isSilent) {
      return;
    }
    Entry& entry = found->second;
    Holder& holder = _byAddress[entry.address];
    if (entry.isSilent) {
      holder.silent.erase({entry.since, connection});
    }
    entry.isSilent = isSilent;
    entry.since = Clock::now();
    if (isSilent) {
      holder.silent.emplace(entry.since, connection);
    }
  }

  void forget(Closable* connection) {
    const auto found = _entries.find(connection);
    if (found == _entries.end()) {
      return;
    }
    const Entry& entry = found->second;
    Holder& holder = _byAddress[entry.address];
    if (entry.isSilent) {
      holder.silent.erase({entry.since, connection});
    }
    setCount(entry.address, holder, holder.count - 1);
    --_count;
    if (holder.count == 0) {
      _byAddress.erase(entry.address);
    }
    _entries.erase(found);
  }

  /// Of `address`, or else of the address that holds most and has a silent connection.
  std::shared_ptr<Closable> takeVictim(const std::string* address) {
    Holder* from = nullptr;
    if (address) {
      Holder& own = _byAddress[*address];
      from = own.silent.empty() ? nullptr : &own;
    } else {
      for (auto at = _byCount.rbegin(); at != _byCount.rend() && !from; ++at) {
        Holder& holder = _byAddress[at->second];
        from = holder.silent.empty() ? nullptr : &holder;
      }
    }
    if (!from) {
      return {};
    }
    Closable* oldest = from->silent.begin()->second;
    std::shared_ptr<Closable> victim = _entries[oldest].connection.lock();
    forget(oldest);
    // One that was going anyway makes room too, but cannot be closed: look again.
    return victim ? victim : takeVictim(address);
  }

  const int _inAll;
  const std::string _exempt;
  std::mutex _mutex;
  int _count = 0;
  std::map<std::string, Holder> _byAddress;
  std::set<std::pair<int, std::string>> _byCount;
  std::map<Closable*, Entry> _entries;
};

struct Shared {
  Shared(int connectionLimit, std::string trustedProxy)
      : occupancy(connectionLimit, trustedProxy), trustedProxy(std::move(trustedProxy)) {}

  HttpServer::Handlers handlers;
  Occupancy occupancy;
  const std::string trustedProxy;
  asio::thread_pool* workers = nullptr;
};

/// The address that the trusted proxy forwards: the last of its header's list, which the proxy
/// itself added. The connection's own address where there is none that reads as one.
std::string clientBehind(const std::string& proxy, beast::string_view header) {
  const std::string list = textOf(header);
  std::string last = list.substr(list.rfind(',') + 1);
  std::erase_if(last, [](char character) { return character == ' ' || character == '\t'; });
  error_code error;
  const auto address = asio::ip::make_address(last, error);
  return error ? proxy : address.to_string();
}

class Session : public std::enable_shared_from_this<Session>, public Closable {
 public:
  Session(tcp::socket socket, asio::ssl::context& tls, Shared& shared, std::string client)
      : _stream(std::move(socket), tls), _shared(shared), _client(std::move(client)) {}
  Session(const Session&) = delete;
  ~Session() { _shared.occupancy.release(this); }

  const std::string& client() const { return _client; }

  /// On the connections' thread.
  void makeRoom() override {
    error_code ignored;
    lowest().socket().shutdown(tcp::socket::shutdown_both, ignored);
    lowest().close();
  }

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
    _shared.occupancy.silent(this);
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
    _shared.occupancy.busy(this);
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
    if (_client == _shared.trustedProxy && message.count(forwardedFor) != 0) {
      request.client = clientBehind(_client, message[forwardedFor]);
    }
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
    _shared.occupancy.silent(this);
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
  State(int connectionLimit, std::string trustedProxy)
      : shared(connectionLimit, std::move(trustedProxy)) {}

  Shared shared;
  asio::ssl::context tls{asio::ssl::context::tls_server};
  asio::io_context io{1};
  tcp::acceptor acceptor{io};
  asio::steady_timer pause{io};
  /// After the io context, so that the sessions which its abandoned tasks hold go first.
  asio::thread_pool workers{static_cast<std::size_t>(workerCount())};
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
      if (!noPeer) {
        error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        auto session = std::make_shared<Session>(std::move(socket), tls, shared, client);
        // One that is not admitted is closed at once, as its session goes.
        if (shared.occupancy.admit(session, client)) {
          session->start();
        }
      }
      accept();
    });
  }
};

namespace {

/// As many as the descriptors allow, once their soft limit is raised to the hard one.
int connectionsAllowed() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
    return fewestConnections;
  }
  if (limit.rlim_cur < limit.rlim_max) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0) {
      limit = raised;
    }
  }
  const auto descriptors =
      static_cast<long long>(std::min<rlim_t>(limit.rlim_cur, std::numeric_limits<int>::max()));
  return static_cast<int>(
      std::max<long long>(fewestConnections, descriptors - descriptorsForFiles));
}

}  // namespace

HttpServer::HttpServer(const platform::FilePath& certificate, const platform::FilePath& key,
                       const Listening& listening)
    : _state(std::make_unique<State>(
          listening.connectionLimit > 0 ? listening.connectionLimit : connectionsAllowed(),
          listening.trustedProxy)) {
  asio::ssl::context& tls = _state->tls;
  tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                  asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                  asio::ssl::context::no_tlsv1_1);
  // The library's own choice for the key exchange is P-384, which it computes several times slower
  // than these two, and which costs a client that offered X25519 a second round trip.
  if (SSL_CTX_set1_groups_list(tls.native_handle(), "X25519:P-256") != 1) {
    throw std::runtime_error("the TLS library knows neither X25519 nor P-256");
  }
  if (SSL_CTX_set_cipher_list(tls.native_handle(), tls12Suites) != 1) {
    throw std::runtime_error("the TLS library knows none of AES-GCM and ChaCha20-Poly1305");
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
  error_code error;
  const auto address = asio::ip::make_address(listening.address, error);
  if (error) {
    throw std::runtime_error("cannot listen on " + listening.address + ", which is no IP address");
  }
  const int port = listening.port;
  const tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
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
    throw std::runtime_error(
        port != 0 ? platform::concat("cannot listen on port ", port, " of ", listening.address)
                  : "cannot listen on " + listening.address);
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

int HttpServer::connectionLimit() const {
  return _state->shared.occupancy.limit();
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
