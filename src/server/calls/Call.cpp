/*
 * Runs the changes of heavy calls in a transaction of their own, and formats moments in local
 * time.
 */
#include "server/calls/Call.h"

#include <ctime>

namespace server {

void Call::write(const std::function<void(Store&)>& change) const {
  const Stores::Lease writer = backend.stores.writer();
  Database::Transaction transaction(writer->database, durability);
  if (signature) {
    // Comes before the change, so a refused signature alters nothing.
    backend.replays.admit(writer->database, signature->digest, signature->timestamp, now);
  }
  change(*writer);
  transaction.commit();
  // Reached only once the commit has succeeded, not when anything above throws.
  backend.replays.committed();
}

std::string dateText(platform::Millis moment, const char* pattern) {
  const std::time_t seconds = moment / 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[64];
  return {text, std::strftime(text, sizeof text, pattern, &local)};
}

}  // namespace server
