/*
 * Ranks results of many boards in one table, where a board is a text key. Results are stored as
 * costs, a score being negated, so that the same ascending queries serve times and scores; `_sign`
 * turns them back on the way out. Ties go to the lower row id, which is the earlier entry.
 */
#include "server/Ranking.h"

#include "platform/base/Text.h"

namespace server {
namespace {

using namespace platform;

constexpr const char* namelessChild = "小朋友";

}  // namespace

Ranking Ranking::ofPractice(Database& database, Position practice) {
  return {database, concat("practice ", practice.level, '.', practice.stage), Lower};
}

Ranking Ranking::ofPaper(Database& database, int paper) {
  return {database, concat("paper ", paper), Lower};
}

Ranking Ranking::ofGame(Database& database, int game) {
  return {database, concat("game ", game), Higher};
}

bool Ranking::enter(AccountId account, std::int64_t result, Millis now) {
  const std::int64_t cost = _sign * result;
  const auto best = _database.number("SELECT cost FROM results WHERE board = ? AND account = ?",
                                     {_board, account});
  // An equal result is dropped too, so repeating a best neither changes its moment nor loses its
  // place.
  if (best && *best <= cost) {
    return false;
  }
  // The UNIQUE pair of board and account makes this delete the old row. The new one gets a higher
  // id than the others, and so ranks behind equal results already there.
  _database.run("REPLACE INTO results (board, account, cost, moment) VALUES (?, ?, ?, ?)",
                {_board, account, cost, now});
  return true;
}

std::optional<Ranking::Standing> Ranking::standing(AccountId account) {
  // The count includes the child's own row, so the best has rank 1.
  auto row = _database.query(
      "SELECT cost, moment, (SELECT count(*) FROM results "
      "  WHERE board = own.board AND (cost, id) <= (own.cost, own.id)) "
      "FROM results AS own WHERE board = ? AND account = ?",
      {_board, account});
  if (!row.next()) {
    return {};
  }
  return Standing{_sign * row.number(0), row.number(1), row.number(2)};
}

std::int64_t Ranking::rankAmongOthers(AccountId account, std::int64_t result) {
  // Equal costs count as ahead, since a new result would come after them: with others at 40, 50
  // and 50, a time of 50 ranks 4th. The child's own row is left out, as it would be replaced.
  const auto ahead = _database.number(
      "SELECT count(*) FROM results WHERE board = ? AND cost <= ? AND account <> ?",
      {_board, _sign * result, account});
  return ahead.value() + 1;
}

std::vector<Ranking::Entry> Ranking::listed() {
  auto rows = _database.query(
      "SELECT coalesce(name, ?), cost, moment FROM results JOIN accounts ON accounts.id = account "
      "WHERE board = ? ORDER BY cost, results.id LIMIT ?",
      {namelessChild, _board, mostListed});
  std::vector<Entry> entries;
  while (rows.next()) {
    entries.push_back({rows.text(0), _sign * rows.number(1), rows.number(2)});
  }
  return entries;
}

}  // namespace server
