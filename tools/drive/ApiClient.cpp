/*
 * Sends JSON to the server over one HTTPS client and signs the calls that need a login. A signed
 * call goes from call() through envelope(), which adds the user, time stamp and signature, to
 * open() and post(); logging in uses open() directly, as there is no token yet. The last clock
 * value and a count of calls are kept between envelopes to tell their time stamps apart.
 */
#include "drive/ApiClient.h"

#include <httplib.h>

#include "platform/base/Settings.h"
#include "platform/base/Text.h"

namespace drive {

using namespace platform;

ApiClient::ApiClient(const std::string& address, const FilePath& certificate,
                     std::function<Millis()> clock)
    : _https(std::make_unique<httplib::Client>(address)), _clock(std::move(clock)) {
  // Lets the client accept a server whose certificate no public authority has signed.
  _https->set_ca_cert_path(certificate);
  _https->set_keep_alive(true);
  _https->set_tcp_nodelay(true);
  _https->set_read_timeout(std::chrono::seconds(60));
}

ApiClient::~ApiClient() = default;

void ApiClient::sendFrom(const std::string& address) {
  _https->set_interface(address);
  // The next call connects anew.
  _https->stop();
}

std::string ApiClient::post(const std::string& path, const std::string& body,
                            const std::string& contentType) {
  const auto result = _https->Post(path, body, contentType);
  // The result is empty when no reply came at all; the message then gives the connection's error
  // instead of a status.
  if (!result || result->status != 200) {
    throw std::runtime_error(
        path + ": " + (result ? concat("HTTP ", result->status) : to_string(result.error())));
  }
  return result->body;
}

Json ApiClient::open(const std::string& path, const Json& fields) {
  return Json::parse(post(path, fields.dump()));
}

Json ApiClient::envelope(const Login& login, const Json& fields) const {
  // The signature covers the fields sorted by their lower-case names: {"b": 1, "A": "x"} adds "Ax"
  // and then "b1". Strings go in without quotes, other values as their JSON text.
  std::map<std::string, std::string> ordered;
  for (const auto& [name, value] : fields.items()) {
    ordered[lowerCase(name)] = name + (value.is_string() ? value.get<std::string>() : value.dump());
  }
  const Millis clock = _clock();
  // With the clock standing at 5000, three calls are stamped 5000, 5001 and 5002; once the clock
  // moves, the count starts again at 0.
  _callsThisMoment = clock == _lastClock ? _callsThisMoment + 1 : 0;
  _lastClock = clock;
  const Millis now = clock + _callsThisMoment;
  std::string text = concat(login.uid, now, login.token);
  for (const auto& [name, part] : ordered) {
    text += part;
  }
  return {{"Uid", login.uid},
          {"Timestamp", now},
          {"VerSion", "3.5"},
          {"Data", fields},
          {"Signature", md5Hex(text)}};
}

Json ApiClient::call(const Login& login, const std::string& path, const Json& fields) {
  return open(path, envelope(login, fields));
}

ApiClient::Login ApiClient::logIn(const std::string& name, const std::string& password) {
  const Json reply = open("/api/Account/Login", {{"PassPort", name}, {"PassWord", password}});
  return {name, textOf(field(reply, "Uid")), textOf(field(reply, "Token"))};
}

ApiClient::Login ApiClient::newVisitor() {
  const Json reply = open("/api/Account/GetUserName", Json::object());
  return logIn(reply.at("Data"), Settings().visitorPassword);
}

}  // namespace drive
