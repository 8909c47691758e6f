/*
 * Refuses a digest seen before within the tolerance of the clock. `load` fills the memory from the
 * table; then each request passes `admit` inside a transaction and `committed` after it, which
 * keeps the memory from running ahead of the database.
 */
#include "server/Replays.h"

#include "server/Refusal.h"
#include "server/Signature.h"

namespace server {

void Replays::load(Database& database, platform::Millis now) {
  database.run("DELETE FROM replays WHERE timestamp < ?", {now - clockTolerance});
  auto rows = database.query("SELECT id, digest, timestamp FROM replays");
  while (rows.next()) {
    _digests.insert(rows.text(1));
    _byTimestamp.emplace(rows.number(2), Kept{rows.text(1), rows.number(0)});
  }
}

void Replays::admit(Database& database, const std::string& digest, platform::Millis timestamp,
                    platform::Millis now) {
  // Drops what a transaction that never committed has left behind.
  _pending.reset();
  // What is older would be refused for its time stamp anyway.
  const auto past = _byTimestamp.lower_bound(now - clockTolerance);
  // 0 means that nothing expired, as SQLite numbers these rows from 1.
  std::int64_t lastRow = 0;
  for (auto entry = _byTimestamp.begin(); entry != past; ++entry) {
    _digests.erase(entry->second.digest);
    lastRow = std::max(lastRow, entry->second.row);
  }
  _byTimestamp.erase(_byTimestamp.begin(), past);
  if (_digests.contains(digest)) {
    throw Refusal(Refusal::Denied, "这个请求已经处理过了，请重新操作");
  }
  // Time stamps need not rise with the ids, so a row up to `lastRow` may still be good; the second
  // condition spares it.
  if (lastRow != 0) {
    // By the order taken, so that only the few rows before are looked at.
    database.run("DELETE FROM replays WHERE id <= ? AND timestamp < ?",
                 {lastRow, now - clockTolerance});
  }
  database.run("INSERT INTO replays (digest, timestamp) VALUES (?, ?)", {digest, timestamp});
  // Held apart until the commit: after a rollback the row is gone, and the same request may be
  // tried again.
  _pending = {timestamp, Kept{digest, database.lastRow()}};
}

void Replays::committed() {
  if (_pending) {
    _digests.insert(_pending->second.digest);
    _byTimestamp.insert(std::move(*_pending));
    _pending.reset();
  }
}

}  // namespace server
