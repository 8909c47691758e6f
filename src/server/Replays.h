// The signatures accepted while their time stamps are good, so that a request sent again as it was
// is refused, also after a restart: a signature holds its moment, so the same call made anew is
// signed differently. They are looked up in memory and kept in the database, in the order taken,
// so that keeping one costs a write at the end of the table. Used by one writer at a time.
#pragma once

#include <map>
#include <set>

#include "platform/base/Loop.h"
#include "server/Database.h"

namespace server {

class Replays {
 public:
  /// Reads what the database kept, forgetting what has expired.
  void load(Database& database, platform::Millis now);
  /// Within a writing transaction: throws a Refusal when the digest has been accepted before, and
  /// otherwise keeps it. It is refused from `committed` on, which is called once the transaction
  /// is.
  void admit(Database& database, const std::string& digest, platform::Millis timestamp,
             platform::Millis now);
  void committed();

 private:
  struct Kept {
    std::string digest;
    std::int64_t row;
  };

  std::set<std::string> _digests;
  std::multimap<platform::Millis, Kept> _byTimestamp;
  /// Admitted in the transaction under way.
  std::optional<std::pair<platform::Millis, Kept>> _pending;
};

}  // namespace server
