/*
 * Recomputes the digest that a request should carry and compares it with the one it brought.
 * ofEnvelope flattens the call's fields into one text; signer and checkAnonymous then check the
 * time stamp before any digest, the first trying the tokens of the user, the second an empty
 * token. An unknown user id and a digest that fits no token end in the same refusal.
 */
#include "server/Signature.h"

#include "platform/base/Text.h"
#include "server/Refusal.h"

namespace server {
namespace {

using namespace platform;

std::string signedTextOf(const Fields& data) {
  std::multimap<std::string, std::string> byName;
  for (const auto& [name, value] : data.all().items()) {
    if (value.is_structured()) {
      Fields::refuse("Data");
    }
    // The lower-case name only sorts, and the text keeps the name as sent: "b" and "A", both null,
    // give "Anullbnull". A multimap keeps names that differ only in case.
    byName.emplace(lowerCase(name), name + (value.is_null() ? "null" : textOf(value)));
  }
  std::string text;
  for (const auto& [name, part] : byName) {
    text += part;
  }
  return text;
}

bool isMadeWith(const Signature& signature, const std::string& token) {
  const auto& [uid, timestamp, signedFields, digest] = signature;
  return isSameSecret(digest, md5Hex(uid + std::to_string(timestamp) + token + signedFields));
}

void checkTime(Millis timestamp, Millis now) {
  if (std::abs(timestamp - now) > clockTolerance) {
    throw Refusal(Refusal::NotSignedIn, "设备的时间不正确，请校准后再试");
  }
}

[[noreturn]] void refuseSignature() {
  throw Refusal(Refusal::NotSignedIn, "登录已失效，请重新登录");
}

}  // namespace

Signature Signature::ofEnvelope(const Fields& envelope) {
  return {envelope.text("Uid"), envelope.milliseconds("Timestamp"),
          signedTextOf(Fields(field(envelope.all(), "Data"))), envelope.text("Signature")};
}

Signer Signature::signer(Accounts& accounts, Millis now) const {
  checkTime(timestamp, now);
  if (const auto account = accounts.withUid(uid)) {
    // The envelope does not tell which token made the digest, so they are tried in turn; the one
    // that fits goes into the Signer, as changePassword needs it.
    for (const std::string& token : accounts.tokens(account->id)) {
      if (isMadeWith(*this, token)) {
        return {*account, token};
      }
    }
  }
  refuseSignature();
}

void Signature::checkAnonymous(Millis now) const {
  checkTime(timestamp, now);
  if (!isMadeWith(*this, "")) {
    refuseSignature();
  }
}

}  // namespace server
