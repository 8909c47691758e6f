// HTTPS transfers. Certificates are always verified, and no other scheme is loaded.
#pragma once

#include <optional>

#include "platform/audio/Sound.h"
#include "platform/base/Current.h"

namespace platform {

struct Request {
  Request() = default;
  Request(std::string address) : address(std::move(address)) {}
  Request(const char* address) : address(address) {}
  bool operator==(const Request&) const = default;

  std::string address;
  std::string method = "GET";
  std::string contentType;
  Bytes body;
  /// The tag of a copy at hand; when the file still has it, the reply is `unchanged` and empty.
  std::string knownTag;
};

struct Response {
  bool succeeded() const { return error.empty(); }

  /// Why the transfer failed; empty when it did not.
  std::string error;
  int status = 0;
  Bytes body;
  std::string tag;
  bool unchanged = false;
};

/// Percent-encodes every byte but letters, digits and ;,/?:@&=+$-_.!~*'()#
std::string encodeUri(std::string_view address);

class Http : public Owner, public Current<Http> {
 public:
  using Done = std::function<void(Response&)>;
  using Progress = std::function<void(std::int64_t loaded, std::int64_t total)>;

  struct Options {
    /// PEM files, each with one more root certificate to trust.
    std::vector<FilePath> trustedCertificates;
    /// A transfer fails after this long without a byte.
    Millis silenceLimit = 20'000;
    std::int64_t sizeLimit = 200 << 20;
    /// Replies wait for `settle`, which hands them out in the order of sending.
    bool inLockstep = false;
  };
  explicit Http(Options options);
  ~Http() override;

  /// `done` runs once, never inside this call. The transfer goes on when its owner ends.
  void send(const Request& request, Tie owner, Done done, Progress progress = {});
  /// Starts the download and gives the sound at once.
  Ptr<Sound> streamSound(const std::string& address);
  /// Opens the connection to this machine's own server at `address` ("https://127.0.0.1:PORT")
  /// ahead of the first transfer, so that its TLS handshake is done while the window opens.
  void connectAhead(const std::string& address);

  /// Whether a transfer is under way.
  bool isBusy() const { return _underWay > 0; }
  /// In lockstep: waits for every transfer under way and posts their replies. False with none.
  bool settle();

  // For the tests.
  /// Closes the kept connections, as a server does with one that stays idle.
  void dropConnections();

  // For the driver.
  /// May answer in the server's place.
  std::function<std::optional<Response>(const Request&)> intercept;
  /// Sees, and may change, each reply; gives the milliseconds by which it is to come late.
  std::function<Millis(const Request&, Response&)> inspect;

 private:
  struct Transfer;
  struct State;
  void start(const Ptr<Transfer>& transfer);
  void startNextLocal();
  void finish(const Ptr<Transfer>& transfer, Response response);
  void deliver(const Ptr<Transfer>& transfer);

  Options _options;
  int _underWay = 0;
  std::vector<Ptr<Transfer>> _waiting;
  std::unique_ptr<State> _state;
};

}  // namespace platform
