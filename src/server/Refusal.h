// A call that the server will not carry out.
#pragma once

#include <stdexcept>

namespace server {

/// Thrown anywhere within a call: its changes are undone, and the reply gets the reason as `Code`
/// and the text, which is written for the parent, as `Msg`.
class Refusal : public std::runtime_error {
 public:
  enum Reason { BadInput = 1, NotSignedIn = 2, Denied = 3, TooOften = 4, ServerFault = 5 };

  Refusal(Reason reason, const std::string& message) : runtime_error(message), reason(reason) {}

  Reason reason;
};

}  // namespace server
