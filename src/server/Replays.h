// The signatures accepted while their time stamps are good, so that a request sent again as it was
// is refused: a signature holds its moment, so the same call made anew is signed differently.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/base/Loop.h"

namespace server {

class Replays {
 public:
  /// Throws a Refusal when the digest has been accepted before.
  void check(const std::string& digest, platform::Millis now);
  void remember(const std::string& digest, platform::Millis timestamp);

 private:
  std::set<std::string> _digests;
  std::multimap<platform::Millis, std::string> _byTimestamp;
};

}  // namespace server
