#include "server/Replays.h"

#include "server/Refusal.h"
#include "server/Signature.h"

namespace server::replays {

void admit(Database& database, const std::string& digest, platform::Millis timestamp,
           platform::Millis now) {
  // What is older would be refused for its time stamp anyway.
  database.run("DELETE FROM replays WHERE timestamp < ?", {now - clockTolerance});
  database.run("INSERT OR IGNORE INTO replays (digest, timestamp) VALUES (?, ?)",
               {digest, timestamp});
  if (database.changes() == 0) {
    throw Refusal(Refusal::Denied, "这个请求已经处理过了，请重新操作");
  }
}

}  // namespace server::replays
