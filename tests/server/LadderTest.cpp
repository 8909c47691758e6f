#include "ServerTest.h"
#include "platform/base/Xml.h"
#include "server/Ranking.h"
#include "server/Refusal.h"

namespace support {
namespace {

using enum server::Refusal::Reason;
using testing::MatchesRegex;

class ServerLadder : public ServerTest {
 protected:
  Json restartLevel(int level) { return call("/api/MathGame/GamesReplay", {{"GameLevel", level}}); }
  Json passed() { return call("/api/MathGame/GetGamesProgress")["Data"][0]["HavePassed"]; }
  Login namedChild(const std::string& name) {
    Login login = client->newVisitor();
    client->call(login, "/api/Home/UpdateSettingInfo", profileOf(name));
    return login;
  }
  /// Nameless children with the results 1, 2, 3 and so on, times `step`.
  void addRivals(server::Ranking (*of)(server::Database&, int), int id, int count, int step) {
    server::Database database(options.dataFolder);
    server::Accounts accounts(database, visitorPassword, options.hashCost);
    server::Database::Transaction transaction(database);
    for (int rival = 1; rival <= count; ++rival) {
      of(database, id).enter(accounts.addVisitor().id, rival * step, now);
    }
    transaction.commit();
  }
  static std::string column(const Json& rows, const char* name) {
    std::string text;
    for (const Json& row : rows) {
      text += concat(text.empty() ? "" : " ", textOf(row.at(name)));
    }
    return text;
  }
};

TEST_F(ServerLadder, TheStatusIsTheFurthestStageFinished) {
  EXPECT_EQ(status(child), "none");
  EXPECT_EQ(passed(), 0);
  const struct {
    int level, stage;
    const char* status;
    int passed;
  } posts[] = {{1, -1, "1 -1", 0},   {1, 1, "1 1", 0},      {1, 0, "1 1", 0},
               {1, 4, "1 4", 1},     {1, 4, "1 4", 1},      {12, -1, "12 -1", 11},
               {11, 3, "12 -1", 11}, {101, 4, "101 4", 101}};
  for (const auto& post : posts) {
    call("/api/MathGame/FinishedSmallLevel", with(stagePost(101, 4), {{"IfComplete", false}}));
    finish(child, post.level, post.stage);
    EXPECT_EQ(status(child), post.status);
    EXPECT_EQ(passed(), post.passed);
  }
  EXPECT_EQ(status(client->newVisitor()), "none");
}

TEST_F(ServerLadder, ARestartGoesBackWithinTheCurrentLevelOnly) {
  EXPECT_THAT(restartLevel(1), IsAccepted());
  EXPECT_EQ(status(child), "none");
  finish(child, 1, 2);
  restartLevel(1);
  EXPECT_EQ(status(child), "0 4");
  EXPECT_EQ(passed(), 0);

  finish(child, 8, 2);
  EXPECT_THAT(restartLevel(7), IsRefusedAs(Denied));
  EXPECT_THAT(restartLevel(9), IsRefusedAs(Denied));
  EXPECT_EQ(status(child), "8 2");
  for (int times = 0; times < 2; ++times) {
    EXPECT_THAT(restartLevel(8), IsAccepted());
    EXPECT_EQ(status(child), "7 4");
  }
  finish(child, 101, 4);
  EXPECT_THAT(restartLevel(101), IsRefusedAs(Denied));
}

TEST_F(ServerLadder, APracticeRanksEachChildsBestTimeByName) {
  const Login quick = namedChild("朵朵");
  const Login equal = namedChild("乐乐");
  finish(equal, 5, 1, 30'000);
  for (const Millis time : {12'000, 10'000, 15'000, 0}) {
    finish(child, 5, 1, time);
  }
  finish(equal, 5, 1, 10'000);
  finish(quick, 5, 1, 9000);
  finish(child, 5, 3, 7000);
  finish(quick, 6, 1, 1000);

  const Json level{{"GameId", 1}, {"GameLevel", 5}};
  const Json rows = call("/api/MathGame/RankingList", with(level, {{"SmallLevel", 1}}))["Data"];
  EXPECT_EQ(column(rows, "Name"), "朵朵 小朋友 乐乐");
  EXPECT_EQ(column(rows, "UseTime"), "9000 10000 10000");
  EXPECT_THAT(textOf(rows[0]["FinishTime"]), MatchesRegex("2025-06-0.T..:..:00"));
  EXPECT_EQ(call("/api/MathGame/RankingList", with(level, {{"SmallLevel", 2}}))["Data"],
            Json::array());

  const Json own = call("/api/MathGame/GetMyRanking", level)["Data"];
  EXPECT_EQ(column(own, "Rows"), "2 0 1");
  EXPECT_EQ(column(own, "UseTime"), "10000 0 7000");
  EXPECT_EQ(client->call(equal, "/api/MathGame/GetMyRanking", level)["Data"][0]["Rows"], 3);
}

TEST_F(ServerLadder, AGameScoreIsJudgedAndRankedInPagesOfTen) {
  addRivals(server::Ranking::ofGame, 1003, 12, 10);
  const auto play = [this](int score) {
    const Json data = call("/api/MathExam/Usergame", {{"Gameid", 1003}, {"Score", score}})["Data"];
    return data.at("Topinfo").get<std::string>() + " " + data.at("Highscore").get<std::string>();
  };
  EXPECT_EQ(play(0), "0 0");
  EXPECT_EQ(play(5), "2 5");
  EXPECT_EQ(play(5), "0 5");
  EXPECT_EQ(play(200), "2 200");
  EXPECT_EQ(play(200), "1 200");
  EXPECT_EQ(play(31), "1 200");
  EXPECT_EQ(play(30), "0 200") << "the tenth of the others had 30 first";

  const auto page = [this](int game, int number) -> Json {
    return call("/api/MathExam/GamePaihang", {{"Gameid", game}, {"Page", number}})["Data"];
  };
  EXPECT_EQ(page(1003, 1)["PageCount"], 2);
  EXPECT_EQ(column(page(1003, 1)["Toplist"], "Score"), "200 120 110 100 90 80 70 60 50 40");
  EXPECT_EQ(column(page(1003, 2)["Toplist"], "Score"), "30 20 10");
  EXPECT_EQ(page(1003, 2'000'000'000)["Toplist"], Json::array());
  EXPECT_EQ(page(1004, 1), (Json{{"PageCount", 0}, {"Toplist", Json::array()}}));
}

TEST_F(ServerLadder, AnExamRankComesInXmlAndCountsBeyondTheListedHundred) {
  const Json paper{{"PaperID", 7}};
  const auto rank = [&]() -> std::string {
    const Xml reply =
        parseXml(client->post("/api/MathExam/getExamRan", client->envelope(child, paper).dump()));
    return reply ? reply->document_element().child_value("Rank") : "no XML";
  };
  addRivals(server::Ranking::ofPaper, 7, 120, 1000);
  EXPECT_EQ(rank(), "");
  call("/api/MathExam/sendExamTim", with(paper, {{"Time", 500'000}}));
  EXPECT_EQ(rank(), "121");
  call("/api/MathExam/sendExamTim", with(paper, {{"Time", 10'500.4}}));
  EXPECT_EQ(rank(), "11");

  const Json page = call("/api/MathExam/examPaihan", {{"Paperid", 7}, {"Page", 2}})["Data"];
  EXPECT_EQ(page["PageNum"], 10);
  EXPECT_EQ(page["Toplist"].size(), 10U);
  EXPECT_THAT(page["Toplist"][0].dump(),
              MatchesRegex(R"(\{"Playtime":"2025-06-0.","Time":10500,"Userbabyname":"小朋友"\})"));
}

TEST_F(ServerLadder, PaperNamesComeFromTheSite) {
  const auto nameOf = [this](int paper) {
    return call("/api/MathExam/getPaperName", {{"PaperID", paper}});
  };
  EXPECT_THAT(nameOf(1), IsRefusedAs(ServerFault));
  ASSERT_TRUE(
      writeFile(options.siteFolder / "lib/qb/qblib/xml/paperNames.xml",
                R"(<papers><paper id="2" name="比大小"/><paper id="1" name="数一数"/></papers>)"));
  EXPECT_EQ(nameOf(1)["Data"]["PaperName"], "数一数");
  EXPECT_THAT(nameOf(3), IsRefusedAs(ServerFault));
}

}  // namespace
}  // namespace support
