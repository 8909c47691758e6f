// Limits how often something may happen within a sliding window: for each key, and for all keys
// together, so that trying one key after another gains nothing.
#pragma once

#include <deque>
#include <string>

#include "platform/base/Loop.h"

namespace server {

class Throttle {
 public:
  struct Limits {
    int perKey;
    int inAll;
    platform::Millis window;
  };

  explicit Throttle(Limits limits) : _limits(limits) {}

  /// Throws a Refusal when one more would be too many.
  void check(const std::string& key, platform::Millis now);
  void count(const std::string& key, platform::Millis now) { _events.push_back({key, now}); }
  void forget(const std::string& key);

 private:
  struct Event {
    std::string key;
    platform::Millis moment;
  };

  Limits _limits;
  std::deque<Event> _events;
};

}  // namespace server
