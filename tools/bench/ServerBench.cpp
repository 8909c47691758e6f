// The local server's answers over HTTPS on a kept-alive connection, among 10,000 children.
#include "bench/Bench.h"
#include "drive/ApiClient.h"
#include "server/Ranking.h"

namespace bench {
namespace {

constexpr int childCount = 10'000;

/// Written straight into the database in one transaction: through the calls it would take minutes.
void addChildren(const FilePath& serverFolder, Millis now) {
  server::Database database(serverFolder);
  server::Accounts accounts(database, Settings().visitorPassword, server::HashCost::Minimal);
  server::Database::Transaction transaction(database);
  for (int index = 0; index < childCount; ++index) {
    const server::AccountId child = accounts.addVisitor().id;
    accounts.addToken(child);
    server::Progress(database).finish(child, {1, 4});
    for (const int stage : {1, 2, 3}) {
      const Millis time = 5000 + index * 7919 * stage % 60'000;
      server::Ranking::ofPractice(database, {1, stage}).enter(child, time, now);
    }
  }
  transaction.commit();
}

const Measurement calls("server", [](Run& run) {
  const Millis now = run.driver.runtime().loop.unixTime();
  addChildren(run.driver.serverFolder(), now);
  ApiClient client(run.driver.serverAddress(), run.driver.serverFolder() / "cert.pem",
                   [now] { return now; });
  const ApiClient::Login child = client.newVisitor();
  const auto call = [&](const std::string& name, const Json& fields) {
    const Json reply = client.call(child, "/api/MathGame/" + name, fields);
    if (reply.at("Code") != 0) {
      throw DriveError(reply.dump());
    }
  };
  const auto practice = [](int stage) {
    return Json{{"GameId", 1},
                {"GameLevel", 1},
                {"SmallLevel", stage},
                {"IfComplete", true},
                {"UseTime", 99'000}};
  };
  // The slowest child of all, whose rank takes longest to count.
  for (const int stage : {1, 2, 3}) {
    call("FinishedSmallLevel", practice(stage));
  }

  run.calls("signed status call", 2000, [&](int) { call("GetGamesStatus2", {{"GameId", 1}}); });
  run.calls("ranking among 10,000 children", 300, [&](int) { call("RankingList", practice(1)); });
  run.calls("own three ranks among 10,000 children", 300,
            [&](int) { call("GetMyRanking", practice(1)); });
});

}  // namespace
}  // namespace bench
