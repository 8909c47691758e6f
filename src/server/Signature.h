// Checks who has signed a request: the MD5 of user id, time stamp, token and the call's fields.
#pragma once

#include "server/Accounts.h"
#include "server/Fields.h"

namespace server {

/// How far a time stamp may lie from the server's clock, either way.
inline constexpr platform::Millis clockTolerance = 5 * 60'000;

struct Signer {
  Account account;
  std::string token;
};

struct Signature {
  /// Reads the envelope's `Uid`, `Timestamp`, `Data` and `Signature`.
  static Signature ofEnvelope(const Fields& envelope);

  /// Throws a Refusal unless the time stamp is recent and a token of the user gives the digest.
  Signer signer(Accounts& accounts, platform::Millis now) const;
  /// The same for a request made before any login, which has neither user id nor token.
  void checkAnonymous(platform::Millis now) const;

  std::string uid;
  platform::Millis timestamp = 0;
  /// Each field's name and value, in the order of the names regardless of case.
  std::string signedFields;
  std::string digest;
};

}  // namespace server
