// Answers the calls, from any thread, many at a time. Each is a transaction, or for heavy work a
// read, the heavy step outside any, and one transaction that writes. A refused call changes no
// account, progress or post, though the throttles count it (a wrong password counts as a failed
// login); an accepted one is on disk before its reply.
#pragma once

#include "server/Form.h"
#include "server/calls/Call.h"

namespace server {

class Api {
 public:
  struct Answer {
    std::string body;
    const char* contentType;
  };

  explicit Api(Backend& backend);

  /// Nothing when the path is no call. `client` is the sender's address.
  std::optional<Answer> answer(std::string_view path, std::string_view body,
                               const std::string& client);
  Answer uploadPhoto(Form form, const std::string& client);

 private:
  Reply carryOut(const Route& route, std::string_view body, const std::string& client);
  Reply replacePhoto(Form& form, const std::string& client);
  platform::Millis now() const;

  Backend& _backend;
  std::map<std::string_view, Route> _routes;
};

}  // namespace server
