// The ranking of one practice, exam paper or game: each child's best time or score. Of equal
// results the earlier ranks first.
#pragma once

#include "platform/base/Loop.h"
#include "server/Progress.h"

namespace server {

class Ranking {
 public:
  /// Only this many of the best are listed, though every child has a rank.
  static constexpr int mostListed = 100;

  struct Entry {
    /// The child's name from the profile, never the account's.
    std::string name;
    std::int64_t result;
    platform::Millis moment;
  };
  struct Standing {
    std::int64_t result;
    platform::Millis moment;
    /// From 1.
    std::int64_t rank;
  };

  static Ranking ofPractice(Database& database, Position practice);
  static Ranking ofPaper(Database& database, int paper);
  static Ranking ofGame(Database& database, int game);

  /// Keeps the result when it is the child's first or beats the best so far, and says whether.
  bool enter(AccountId account, std::int64_t result, platform::Millis now);
  std::optional<Standing> standing(AccountId account);
  /// The rank that a new result would have among the other children's.
  std::int64_t rankAmongOthers(AccountId account, std::int64_t result);
  std::vector<Entry> listed();

 private:
  /// The factor that turns a result into a cost, of which less is better, and back.
  enum Better { Lower = 1, Higher = -1 };

  Ranking(Database& database, std::string board, Better better)
      : _database(database), _board(std::move(board)), _sign(better) {}

  Database& _database;
  std::string _board;
  int _sign;
};

}  // namespace server
