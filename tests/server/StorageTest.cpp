#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <future>
#include <thread>

#include "ServerTest.h"
#include "server/Database.h"
#include "server/Refusal.h"

namespace support {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// mathladder-server as a process of its own, which ends by SIGKILL.
class ServerProcess {
 public:
  explicit ServerProcess(const FilePath& dataFolder) {
    const FilePath program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("mathladder-server");
    const char* arguments[] = {program.c_str(), "--data", dataFolder.c_str(), nullptr};
    int output[2];
    EXPECT_EQ(pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const int error =
        posix_spawn(&_id, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    for (char next = 0; read(output[0], &next, 1) == 1 && next != '\n';) {
      _firstLine += next;
    }
    close(output[0]);
    if (error != 0) {
      throw std::system_error(error, std::generic_category(), program);
    }
  }
  ServerProcess(const ServerProcess&) = delete;
  ~ServerProcess() {
    kill(_id, SIGKILL);
    waitpid(_id, nullptr, 0);
  }

  std::string address() const { return replaceFirst(_firstLine, "listening on ", ""); }

 private:
  pid_t _id = 0;
  std::string _firstLine;
};

class ServerStorage : public ServerTest {
 protected:
  /// Posts ever better times until the server is gone, counting those that it has accepted.
  void postUntilCutOff(const std::string& address, const Login& who, std::atomic<int>& accepted) {
    drive::ApiClient own(address, options.dataFolder / "cert.pem", options.clock);
    try {
      while (own.call(who, "/api/MathGame/FinishedSmallLevel",
                      stagePost(1, 1, slowest - accepted - 1))["Code"] == 0) {
        ++accepted;
      }
      ADD_FAILURE() << "a post was refused";
    } catch (const std::runtime_error&) {
      return;
    }
  }

  static constexpr int slowest = 1'000'000;
  const FilePath file = options.dataFolder / "server.db";
};

TEST_F(ServerStorage, AKillAmidWritesLosesNoAcceptedPost) {
  now = std::time(nullptr) * 1000;
  const std::array children{child, client->newVisitor(), client->newVisitor()};
  std::array<std::atomic<int>, 3> accepted{};
  stop();
  {
    std::vector<std::future<void>> writers;
    const ServerProcess process(options.dataFolder);
    for (std::size_t index = 0; index < children.size(); ++index) {
      writers.push_back(std::async(std::launch::async, [&, index, address = process.address()] {
        postUntilCutOff(address, children[index], accepted[index]);
      }));
    }
    while (accepted[0] < 30 &&
           writers[0].wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) {
    }
  }

  start();
  EXPECT_GE(accepted[0], 30);
  for (std::size_t index = 0; index < children.size(); ++index) {
    const Json own = client->call(children[index], "/api/MathGame/GetMyRanking",
                                  {{"GameId", 1}, {"GameLevel", 1}});
    const int kept = slowest - own["Data"][0]["UseTime"].get<int>();
    EXPECT_THAT(kept - accepted[index], testing::AnyOf(0, 1)) << "one may have lost only its reply";
  }
}

TEST_F(ServerStorage, ADamagedOrNewerDatabaseStopsTheStartAndIsLeftAlone) {
  stop();
  const Bytes sound = readFile(file).value();
  server::Database(options.dataFolder).run("PRAGMA user_version = 99");
  constexpr std::size_t page = 4096;
  const std::pair<Bytes, const char*> cases[] = {
      {readFile(file).value(), "schema version 99"},
      {Bytes(page, 'x'), "not a database"},
      {sound.substr(0, 2 * page), "malformed"},
      {Bytes(sound).replace(page, page, page, 'x'), "damaged"},
  };
  for (const auto& [bytes, cause] : cases) {
    ASSERT_TRUE(writeFile(file, bytes));
    EXPECT_THAT([this] { start(); }, ThrowsMessage<std::runtime_error>(testing::AllOf(
                                         HasSubstr(file.string()), HasSubstr(cause))));
    EXPECT_TRUE(readFile(file) == bytes) << cause;
  }
}

TEST_F(ServerStorage, ADatabaseOfAnEarlierVersionIsBroughtUpToDate) {
  stop();
  {
    server::Database database(options.dataFolder);
    for (const char* undo :
         {"DROP TABLE replays", "DROP TABLE login_places", "DROP INDEX error_log_by_account",
          "ALTER TABLE error_log DROP COLUMN account", "DROP INDEX error_log_by_sender",
          "ALTER TABLE error_log DROP COLUMN sender", "PRAGMA user_version = 1"}) {
      database.run(undo);
    }
  }
  start();
  EXPECT_THAT(userInfo(child), IsAccepted());
  EXPECT_THAT(call("/api/Home/UpdatePwd", {{"Password", "secret"}}), IsAccepted());
  EXPECT_THAT(
      client->open("/api/Account/Login", {{"PassPort", child.name}, {"PassWord", "secret"}}),
      IsAccepted());
  server::Database database(options.dataFolder);
  EXPECT_EQ(database.number("PRAGMA user_version"), 3);
  EXPECT_EQ(database.number("SELECT count(sender) + count(account) FROM error_log"), 0);
  EXPECT_EQ(database.number("SELECT count(*) FROM replays"), 1);
  EXPECT_EQ(database.number("SELECT count(*) FROM login_places"), 1);
}

TEST_F(ServerStorage, AWriteWhoseSyncWaitsIsKeptAndTheNextOneSyncsAgain) {
  stop();
  using Durability = server::Database::Durability;
  {
    server::Database database(options.dataFolder);
    for (const bool commits : {true, false}) {
      server::Database::Transaction transaction(database, Durability::Deferred);
      database.run("INSERT INTO error_log (moment, sender) VALUES (?, ?)", {commits, "test"});
      EXPECT_EQ(database.number("PRAGMA synchronous"), 1);
      if (commits) {
        transaction.commit();
      }
    }
    EXPECT_EQ(database.number("PRAGMA synchronous"), 2) << "synced in full once more";
  }
  EXPECT_EQ(server::Database(options.dataFolder).number("SELECT count(*) FROM error_log"), 1);
  start();
  EXPECT_THAT(userInfo(child), IsAccepted()) << "the login's token was kept";
}

TEST_F(ServerStorage, ASignatureAcceptedBeforeARestartIsRefusedAfterIt) {
  const Json first = client->envelope(child, {{"Password", "first"}});
  ASSERT_THAT(client->open("/api/Home/UpdatePwd", first), IsAccepted());
  ASSERT_THAT(call("/api/Home/UpdatePwd", {{"Password", "newer"}}), IsAccepted());
  start();
  EXPECT_THAT(client->open("/api/Home/UpdatePwd", first), IsRefusedAs(server::Refusal::Denied));
  const Json login =
      client->open("/api/Account/Login", {{"PassPort", child.name}, {"PassWord", "newer"}});
  EXPECT_THAT(login, IsAccepted());

  // Once its time stamp is too old to be accepted, a signature is forgotten.
  now += 6 * minute;
  const Login again{.uid = child.uid, .token = login["Token"]};
  EXPECT_THAT(client->call(again, "/api/MathGame/FinishedSmallLevel", stagePost(1, 1)),
              IsAccepted());
  EXPECT_EQ(server::Database(options.dataFolder).number("SELECT count(*) FROM replays"), 1);
}

TEST_F(ServerStorage, ADamagedOrMismatchedCertificateStopsTheStartNamingTheFile) {
  stop();
  const FilePath certificate = options.dataFolder / "cert.pem";
  const FilePath key = options.dataFolder / "key.pem";
  const Bytes goodCertificate = readFile(certificate).value();
  const Bytes goodKey = readFile(key).value();
  // The key of another server's pair.
  TemporaryFolder elsewhere;
  const Bytes otherKey = [&] {
    server::Options other = options;
    other.dataFolder = elsewhere.path();
    const server::LocalServer another(other);
    return readFile(elsewhere.path() / "key.pem").value();
  }();

  const struct {
    const FilePath& damaged;
    Bytes content;
    const FilePath& named;
  } cases[] = {
      {certificate, goodCertificate.substr(0, goodCertificate.size() / 2), certificate},
      {certificate, "", certificate},
      {key, "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n", key},
      {key, otherKey, key},
  };
  for (const auto& [damaged, content, named] : cases) {
    ASSERT_TRUE(writeFile(damaged, content));
    EXPECT_THAT([this] { start(); }, ThrowsMessage<std::runtime_error>(HasSubstr(named.string())));
    EXPECT_TRUE(readFile(damaged) == content) << "left as it was";
    ASSERT_TRUE(writeFile(certificate, goodCertificate));
    ASSERT_TRUE(writeFile(key, goodKey));
  }
  std::filesystem::remove(key);
  EXPECT_THAT([this] { start(); }, ThrowsMessage<std::runtime_error>(HasSubstr(key.string())))
      << "one of the two is missing";
  std::filesystem::remove(certificate);
  start();
  EXPECT_TRUE(readFile(certificate) != goodCertificate) << "neither exists: a new pair";
  EXPECT_THAT(userInfo(child), IsAccepted());
}

TEST_F(ServerStorage, WhatCannotBeWrittenIsReportedAsSuch) {
  // A file in a folder's place stops even the superuser.
  ASSERT_TRUE(writeFile(options.dataFolder / "sms", ""));
  EXPECT_THAT(call("/api/Home/SetPhoneNumSendCode", {{"PhoneNumber", "13800138000"}}),
              IsRefusedAs(server::Refusal::ServerFault));

  options.dataFolder /= "sms";
  EXPECT_THAT([this] { start(); },
              ThrowsMessage<std::runtime_error>(HasSubstr(options.dataFolder.string())));
}

}  // namespace
}  // namespace support
