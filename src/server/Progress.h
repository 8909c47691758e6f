// How far each child has climbed the ladder.
#pragma once

#include "server/Accounts.h"

namespace server {

/// A stage of a level: -1 opening animation, 0 teaching, 1 to 3 the practices, 4 closing animation.
struct Position {
  static constexpr int lastLevel = 101;
  static constexpr int firstStage = -1, lastStage = 4;
  static constexpr int firstPractice = 1, lastPractice = 3;

  // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on the compared zero
  auto operator<=>(const Position&) const = default;

  int level = 0;
  int stage = 0;
};

class Progress {
 public:
  explicit Progress(Database& database) : _database(database) {}

  /// The furthest stage finished; nothing before the first.
  std::optional<Position> furthest(AccountId account);
  int levelsPassed(AccountId account);

  /// Never moves the child back.
  void finish(AccountId account, Position position);
  /// Goes back to the end of the level before. False when the child is not at `level`.
  [[nodiscard]] bool restart(AccountId account, int level);

 private:
  void store(AccountId account, Position position);

  Database& _database;
};

}  // namespace server
