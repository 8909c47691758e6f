#include "server/Throttle.h"

#include <algorithm>

#include "server/Refusal.h"

namespace server {

void Throttle::check(const std::string& key, platform::Millis now) {
  // Measured both ways, so that a clock set back does not lengthen the wait.
  std::erase_if(_events,
                [&](const Event& event) { return std::abs(now - event.moment) >= _limits.window; });
  if (std::ssize(_events) >= _limits.inAll ||
      std::ranges::count(_events, key, &Event::key) >= _limits.perKey) {
    throw Refusal(Refusal::TooOften, "尝试次数太多，请稍后再试");
  }
}

void Throttle::forget(const std::string& key) {
  std::erase_if(_events, [&](const Event& event) { return event.key == key; });
}

}  // namespace server
