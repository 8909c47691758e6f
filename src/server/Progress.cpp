/*
 * Keeps one row per account with the furthest stage finished, from which the count of passed
 * levels is worked out. `finish` moves that row forward, and `restart` is the one way back.
 */
#include "server/Progress.h"

namespace server {

std::optional<Position> Progress::furthest(AccountId account) {
  auto row = _database.query("SELECT level, stage FROM progress WHERE account = ?", {account});
  if (!row.next()) {
    return {};
  }
  return Position{static_cast<int>(row.number(0)), static_cast<int>(row.number(1))};
}

int Progress::levelsPassed(AccountId account) {
  const auto position = furthest(account);
  if (!position) {
    return 0;
  }
  // A level counts once its closing animation is done: {5, 4} gives 5, {5, 2} gives 4.
  return position->stage == Position::lastStage ? position->level : position->level - 1;
}

void Progress::finish(AccountId account, Position position) {
  // Level is compared before stage, and an empty optional is less than any position, so a first
  // one is stored.
  if (furthest(account) < position) {
    store(account, position);
  }
}

bool Progress::restart(AccountId account, int level) {
  if (level != levelsPassed(account) + 1) {
    return false;
  }
  // For level 1 this is level 0: a status all the same, so the child is not greeted as new again.
  if (furthest(account)) {
    // Bypasses `finish`, which would ignore a step back. From {5, 2}, level 5 restarts at {4, 4},
    // and `levelsPassed` stays 4.
    store(account, {level - 1, Position::lastStage});
  }
  return true;
}

void Progress::store(AccountId account, Position position) {
  _database.run("REPLACE INTO progress (account, level, stage) VALUES (?, ?, ?)",
                {account, position.level, position.stage});
}

}  // namespace server
