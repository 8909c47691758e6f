// The fixture for the local server's tests: a server with a site, data and a clock of its own, a
// client over real HTTPS, and one visitor who has logged in.
#pragma once

#include <gmock/gmock.h>

#include <atomic>

#include "drive/ApiClient.h"
#include "platform/base/Text.h"
#include "server/LocalServer.h"

namespace support {

using namespace platform;
using Login = drive::ApiClient::Login;

MATCHER(IsAccepted, "") {
  return field(arg, "Code") == 0;
}

MATCHER_P(IsRefusedAs, code, "") {
  const auto isChinese = [](char32_t character) { return character >= U'一'; };
  return field(arg, "Code") == static_cast<int>(code) &&
         std::ranges::any_of(decodeUtf8(textOf(field(arg, "Msg"))), isChinese);
}

inline constexpr Millis minute = 60'000;
inline const std::string visitorPassword = Settings().visitorPassword;

/// The fields of a post that a stage is finished.
inline Json stagePost(int level, int stage, Millis time = 0) {
  return {{"GameId", 1},         {"GameLevel", level},
          {"SmallLevel", stage}, {"FinishTime", "2025-6-2 9:0:0"},
          {"IfComplete", true},  {"UseTime", time}};
}

inline Json profileOf(const std::string& name) {
  return {{"Name", name},         {"Sex", "女"},
          {"Birth", "2020-3-5"},  {"UserProvince", "浙江省"},
          {"UserCity", "杭州市"}, {"UserTown", "西湖区"}};
}

/// The same fields with some changed or added.
inline Json with(Json fields, const Json& changes) {
  fields.update(changes);
  return fields;
}

class ServerTest : public testing::Test {
 protected:
  ServerTest() {
    start();
    child = client->newVisitor();
  }

  void start() {
    stop();
    server.emplace(options);
    client.emplace(server->address(), server->certificate(), options.clock);
  }
  void stop() {
    client.reset();  // First, since the server waits for open connections.
    server.reset();
  }

  Json call(const std::string& path, const Json& fields = Json::object()) {
    return client->call(child, path, fields);
  }
  Json userInfo(const Login& who) { return client->call(who, "/api/Home/GetUserInfo"); }
  void finish(const Login& who, int level, int stage, Millis time = 0) {
    EXPECT_THAT(
        client->call(who, "/api/MathGame/FinishedSmallLevel", stagePost(level, stage, time)),
        IsAccepted());
  }
  /// "level stage", or "none".
  std::string status(const Login& who) {
    const Json reply = client->call(who, "/api/MathGame/GetGamesStatus2", {{"GameId", 1}});
    EXPECT_THAT(reply, IsAccepted());
    const Json& data = reply.at("Data");
    return data.is_null() ? "none"
                          : data.at("GameLevel").dump() + " " + data.at("SmallLevel").dump();
  }

  TemporaryFolder folder;
  /// Noon of 2 June 2025 in Greenwich.
  std::atomic<Millis> now = 1'748'865'600'000;
  server::Options options{.dataFolder = folder.path() / "server",
                          .siteFolder = folder.path() / "site",
                          .clock = [this] { return now.load(); },
                          .hashCost = server::HashCost::Minimal};
  std::optional<server::LocalServer> server;
  std::optional<drive::ApiClient> client;
  Login child;
};

}  // namespace support
