// The codes that prove a phone number. There is no gateway: a text message is a line in
// FOLDER/PHONE.txt. A code lasts ten minutes, works once, and dies after five wrong tries. For any
// thread.
#pragma once

#include <map>

#include "platform/base/Bytes.h"
#include "server/Accounts.h"
#include "server/Throttle.h"

namespace server {

class SmsCodes {
 public:
  enum class Purpose { ResetPassword, BindPhone, ReleasePhone, ApplyAsPartner };
  /// A code is good for exactly what it was sent for.
  struct Claim {
    // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on the compared zero
    auto operator<=>(const Claim&) const = default;

    Purpose purpose;
    AccountId account;
    std::string phone;
  };

  explicit SmsCodes(platform::FilePath folder);

  /// The new code takes the place of an earlier one. Throws a Refusal when asked too often for the
  /// phone, the account or by the client's address: a phone gets one a minute for each purpose,
  /// so that a stranger who asks for codes makes its owner wait a moment rather than shuts them
  /// out, and each of the three a few a day.
  void send(const Claim& claim, const std::string& client, platform::Millis now);
  [[nodiscard]] bool redeem(const Claim& claim, std::string_view code, platform::Millis now);

 private:
  struct Pending {
    std::string code;
    platform::Millis expiry;
    int wrongTries = 0;
  };

  void dropExpired(platform::Millis now);

  platform::FilePath _folder;
  std::mutex _mutex;
  Throttle _gapToAPhone;
  Throttle _byPhone;
  Throttle _byAccount;
  Throttle _byClient;
  std::map<Claim, Pending> _pending;
};

}  // namespace server
