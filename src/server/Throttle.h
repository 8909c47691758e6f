// Limits how often something may happen for one key (an account, a phone, an address) within a
// sliding window. There is no limit over all keys, so that nobody can lock everyone out.
#pragma once

#include <deque>
#include <map>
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
  void forget(const std::string& key) { _moments.erase(key); }

 private:
  /// Drops the moments that have left the window.
  void dropPast(std::deque<platform::Millis>& moments, platform::Millis now) const;

  Limits _limits;
  std::map<std::string, std::deque<platform::Millis>> _moments;
};

}  // namespace server
