#include "server/Replays.h"

#include "server/Refusal.h"
#include "server/Signature.h"

namespace server {

void Replays::check(const std::string& digest, platform::Millis now) {
  // What is older would be refused for its time stamp anyway.
  const auto past = _byTimestamp.lower_bound(now - clockTolerance);
  for (auto entry = _byTimestamp.begin(); entry != past; ++entry) {
    _digests.erase(entry->second);
  }
  _byTimestamp.erase(_byTimestamp.begin(), past);
  if (_digests.contains(digest)) {
    throw Refusal(Refusal::Denied, "这个请求已经处理过了，请重新操作");
  }
}

void Replays::remember(const std::string& digest, platform::Millis timestamp) {
  if (_digests.insert(digest).second) {
    _byTimestamp.emplace(timestamp, digest);
  }
}

}  // namespace server
