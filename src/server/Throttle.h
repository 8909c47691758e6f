// Limits how often something may happen for one key (an account, a phone, an address) within a
// sliding window. There is no limit over all keys, so that nobody can lock everyone out. For any
// thread.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "platform/base/Loop.h"

namespace server {

class Throttle {
 public:
  struct Limits {
    int perKey;
    platform::Millis window;
  };

  explicit Throttle(Limits limits) : _limits(limits) {}

  /// Throws a Refusal when one more would be too many.
  void check(const std::string& key, platform::Millis now);
  void count(const std::string& key, platform::Millis now);
  /// Both at once, so that no two threads take the last one.
  void take(const std::string& key, platform::Millis now);
  /// Takes back one counted at `moment`.
  void giveBack(const std::string& key, platform::Millis moment);
  void forget(const std::string& key);

 private:
  /// Drops the moments that have left the window.
  void dropPast(std::deque<platform::Millis>& moments, platform::Millis now) const;
  void checkHeld(const std::string& key, platform::Millis now);
  void countHeld(const std::string& key, platform::Millis now);

  Limits _limits;
  std::mutex _mutex;
  std::map<std::string, std::deque<platform::Millis>> _moments;
};

/// Failed logins, counted so that a stranger cannot lock a child out: by the account and the
/// address together, by the account from addresses it has not logged in from, and by the address
/// over the accounts that have not logged in from it. One child's failures, at most those of the
/// first count, never reach the third.
class LoginThrottle {
 public:
  /// One try, counted as failed until it succeeds.
  struct Try {
    std::string account, address;
    bool isKnownPlace;
    platform::Millis moment;
  };

  /// Throws a Refusal when this address may not try this account now. `isKnownPlace`: the account
  /// has logged in from the address lately.
  Try admit(const std::string& account, const std::string& address, bool isKnownPlace,
            platform::Millis now);
  void succeeded(const Try& done);
  /// After a new password, which a parent sets from this address: what strangers tried before
  /// does not count against it.
  void forgive(const std::string& account, const std::string& address);

 private:
  static std::string pairOf(const Try& one) { return one.account + '\n' + one.address; }

  std::mutex _mutex;
  Throttle _byPair{{.perKey = 5, .window = 5 * 60'000}};
  Throttle _byAccount{{.perKey = 10, .window = 5 * 60'000}};
  Throttle _byAddress{{.perKey = 20, .window = 5 * 60'000}};
};

}  // namespace server
