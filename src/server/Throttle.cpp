#include "server/Throttle.h"

#include <algorithm>

#include "server/Refusal.h"

namespace server {
namespace {

/// Past this many keys, every key is cleared of old moments, so that the map stays bounded by
/// what happens within the window.
constexpr std::size_t keysBeforeSweep = 4096;

}  // namespace

void Throttle::dropPast(std::deque<platform::Millis>& moments, platform::Millis now) const {
  // Measured both ways, so that a clock set back does not lengthen the wait.
  std::erase_if(moments,
                [&](platform::Millis moment) { return std::abs(now - moment) >= _limits.window; });
}

void Throttle::check(const std::string& key, platform::Millis now) {
  const auto found = _moments.find(key);
  if (found == _moments.end()) {
    return;
  }
  dropPast(found->second, now);
  if (std::ssize(found->second) >= _limits.perKey) {
    throw Refusal(Refusal::TooOften, "尝试次数太多，请稍后再试");
  }
}

void Throttle::count(const std::string& key, platform::Millis now) {
  if (_moments.size() >= keysBeforeSweep) {
    for (auto entry = _moments.begin(); entry != _moments.end();) {
      dropPast(entry->second, now);
      entry = entry->second.empty() ? _moments.erase(entry) : std::next(entry);
    }
  }
  _moments[key].push_back(now);
}

}  // namespace server
