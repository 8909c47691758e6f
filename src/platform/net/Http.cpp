#include "platform/net/Http.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QSslEllipticCurve>
#include <deque>
#include <utility>

#include "platform/display/QtBridge.h"

namespace platform {

struct Http::Transfer {
  Request request;
  Tie owner;
  Done done;
  Progress progress;
  std::optional<Response> response;
};

struct Http::State {
  /// Apart, because no proxy can reach this machine's own server.
  QNetworkAccessManager local;
  QNetworkAccessManager remote;
  QList<QSslCertificate> extraRoots;
  /// This machine's own server answers at once, so its transfers go one after another over one
  /// connection that is kept: one TLS handshake, where parallel ones would each make their own.
  std::deque<Ptr<Transfer>> localQueue;
  bool localBusy = false;
  /// The TLS session of that server, to resume when the connection has to be made again.
  QByteArray localSession;

  QSslConfiguration tlsFor(QSslConfiguration tls, bool isLocal) const;
  void keepSession(const QNetworkReply& reply);
};

std::string encodeUri(std::string_view address) {
  return toQtBytes(address).toPercentEncoding(";,/?:@&=+$!*'()#").toStdString();
}

Http::Http(Options options) : _options(std::move(options)), _state(std::make_unique<State>()) {
  _state->local.setProxy(QNetworkProxy::NoProxy);
  for (const FilePath& file : _options.trustedCertificates) {
    const auto roots = QSslCertificate::fromData(toQtBytes(readFile(file).value_or("")));
    if (roots.isEmpty()) {
      throw std::runtime_error(file.string() + " holds no certificate");
    }
    _state->extraRoots += roots;
  }
}

Http::~Http() {
  for (auto* manager : {&_state->local, &_state->remote}) {
    for (auto* reply : manager->findChildren<QNetworkReply*>()) {
      reply->disconnect(manager);
      reply->abort();
    }
  }
}

void Http::send(const Request& request, Tie owner, Done done, Progress progress) {
  const Ptr<Transfer> transfer(
      new Transfer{request, std::move(owner), std::move(done), std::move(progress)});
  ++_underWay;
  if (_options.inLockstep) {
    _waiting.push_back(transfer);
  }
  if (auto answer = intercept ? intercept(request) : std::nullopt) {
    finish(transfer, std::move(*answer));
  } else if (!request.address.starts_with("https://")) {
    finish(transfer, {.error = "only https addresses are loaded"});
  } else {
    start(transfer);
  }
}

void Http::start(const Ptr<Transfer>& transfer) {
  const Request& request = transfer->request;
  QNetworkRequest outgoing(QUrl(toQt(request.address)));
  const bool isLocal = QHostAddress(outgoing.url().host()).isLoopback();
  if (isLocal && std::exchange(_state->localBusy, true)) {
    _state->localQueue.push_back(transfer);
    return;
  }
  outgoing.setTransferTimeout(static_cast<int>(_options.silenceLimit));
  outgoing.setAttribute(QNetworkRequest::Http2AllowedAttribute, !isLocal);
  if (!request.contentType.empty()) {
    outgoing.setRawHeader("Content-Type", toQtBytes(request.contentType));
  }
  if (!request.knownTag.empty()) {
    outgoing.setRawHeader("If-None-Match", toQtBytes(request.knownTag));
  }
  outgoing.setSslConfiguration(_state->tlsFor(outgoing.sslConfiguration(), isLocal));
  QNetworkAccessManager& manager = isLocal ? _state->local : _state->remote;
  QNetworkReply* reply = request.method == "POST" ? manager.post(outgoing, toQtBytes(request.body))
                                                  : manager.get(outgoing);

  QObject::connect(reply, &QNetworkReply::downloadProgress, &manager,
                   [this, reply, transfer](qint64 loaded, qint64 total) {
                     if (std::max(loaded, total) > _options.sizeLimit) {
                       reply->abort();
                     } else if (transfer->progress && !_options.inLockstep) {
                       Loop::current().post(transfer->owner,
                                            std::bind_front(transfer->progress, loaded, total));
                     }
                   });
  QObject::connect(reply, &QNetworkReply::finished, &manager, [this, reply, transfer, isLocal] {
    if (isLocal) {
      _state->keepSession(*reply);
      startNextLocal();
    }
    Response response;
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.unchanged = response.status == 304 && !transfer->request.knownTag.empty();
    if (reply->error() != QNetworkReply::NoError) {
      response.error = reply->errorString().toStdString();
    } else if (reply->bytesAvailable() > _options.sizeLimit) {
      response.error = "the reply is too large";
    } else if (response.status / 100 != 2 && !response.unchanged) {
      response.error = "unexpected status " + std::to_string(response.status);
    } else {
      response.body = reply->readAll().toStdString();
      response.tag = reply->rawHeader("ETag").toStdString();
    }
    reply->deleteLater();
    finish(transfer, std::move(response));
  });
}

QSslConfiguration Http::State::tlsFor(QSslConfiguration tls, bool isLocal) const {
  if (!extraRoots.isEmpty()) {
    // No public authority vouches for a loopback address, and reading them all takes long.
    tls.setCaCertificates(extraRoots + (isLocal ? QList<QSslCertificate>()
                                                : QSslConfiguration::systemCaCertificates()));
  }
  if (isLocal) {
    // The curves that the server takes, in its order. Left to itself, Qt offers a key for one that
    // it does not, and the server has to ask for another: a second key and a round trip more.
    static const QList<QSslEllipticCurve> curves{QSslEllipticCurve::fromShortName("X25519"),
                                                 QSslEllipticCurve::fromShortName("prime256v1")};
    tls.setEllipticCurves(curves);
    tls.setSslOption(QSsl::SslOptionDisableSessionPersistence, false);
    tls.setSessionTicket(localSession);
  }
  return tls;
}

void Http::State::keepSession(const QNetworkReply& reply) {
  if (const QByteArray session = reply.sslConfiguration().sessionTicket(); !session.isEmpty()) {
    localSession = session;
  }
}

void Http::connectAhead(const std::string& address) {
  const QUrl url(toQt(address));
  // A connection already in use needs no other.
  if (url.scheme() != "https" || !QHostAddress(url.host()).isLoopback() || _state->localBusy) {
    return;
  }
  QSslConfiguration tls = _state->tlsFor(QSslConfiguration::defaultConfiguration(), true);
  // As the transfers to this server speak HTTP/1.1, so must the connection they are to find.
  tls.setAllowedNextProtocols({QSslConfiguration::NextProtocolHttp1_1});
  _state->local.connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(443)), tls);
  // Qt hands back nothing; what it opened is the reply of this scheme among the manager's.
  for (QNetworkReply* reply : _state->local.findChildren<QNetworkReply*>()) {
    if (reply->url().scheme() == "preconnect-https") {
      // The transfers wait for it, as Qt would open a second connection beside one still opening.
      _state->localBusy = true;
      QObject::connect(reply, &QNetworkReply::finished, &_state->local, [this, reply] {
        _state->keepSession(*reply);
        reply->deleteLater();
        startNextLocal();
      });
      // Qt would start it from the event loop, which does not run until the window is open.
      QCoreApplication::sendPostedEvents(reply, QEvent::MetaCall);
    }
  }
}

void Http::startNextLocal() {
  _state->localBusy = false;
  if (!_state->localQueue.empty()) {
    const Ptr<Transfer> next = _state->localQueue.front();
    _state->localQueue.pop_front();
    start(next);
  }
}

void Http::dropConnections() {
  _state->local.clearConnectionCache();
  _state->remote.clearConnectionCache();
}

void Http::finish(const Ptr<Transfer>& transfer, Response response) {
  --_underWay;
  transfer->response = std::move(response);
  if (!_options.inLockstep) {
    deliver(transfer);
  }
}

void Http::deliver(const Ptr<Transfer>& transfer) {
  const Millis delay = inspect ? inspect(transfer->request, *transfer->response) : 0;
  // Taken out here, because Qt holds the transfer for a while yet and the callbacks may hold
  // screens.
  const Tie owner = transfer->owner;
  Loop::current().after(delay, owner, [finished = std::exchange(*transfer, {})]() mutable {
    if (const auto size = std::ssize(finished.response->body); finished.progress && size > 0) {
      finished.progress(size, size);
    }
    finished.owner.call([&] { finished.done(*finished.response); });
  });
}

bool Http::settle() {
  const auto isOver = [](const Ptr<Transfer>& transfer) { return transfer->response.has_value(); };
  if (_waiting.empty()) {
    return false;
  }
  while (!std::ranges::all_of(_waiting, isOver)) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (const auto& transfer : std::exchange(_waiting, {})) {
    deliver(transfer);
  }
  return true;
}

Ptr<Sound> Http::streamSound(const std::string& address) {
  auto sound = std::make_shared<Sound>(address);
  send(address, *this, [sound](Response& response) {
    sound->finishLoading(response.succeeded() ? std::optional(std::move(response.body))
                                              : std::nullopt);
  });
  return sound;
}

}  // namespace platform
