/*
 * Drives the seven games from the park through what they share: start panel, pause, result,
 * ranking and the way back. Two parameterised suites run games 1 to 7, one through a whole game
 * with its scores and uploads, one leaving from each panel and looking for leftovers; the
 * GameFrame tests use single games for server replies, failures, difficulty and music. A
 * GamePlayer does the playing, and the points its answers return are added up and compared with
 * the screen and the posted score. Sounds are read as a list since the last reading, so a bare
 * call of heard() clears what came before.
 */
#include "support/GameJourney.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

class WholeGame : public GameJourney, public testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  WholeGame() : GameJourney(std::get<1>(GetParam()) == 1280 ? Size{1280, 800} : Size{1920, 1080}) {}
  const int game = std::get<0>(GetParam());

  void expectResult(GamePlayer& player, int score, int best) {
    // Left alone, game 6's number may well land on the right boy.
    while (game == 6 && !player.isOver()) {
      player.answer(wrongly);
    }
    player.waitForEnd();
    EXPECT_EQ(player.number("scores_txt"), score);
    EXPECT_EQ(text("fs_txt"), concat(score));
    EXPECT_EQ(text("cj_txt"), concat(best));
    // One upload for each game ended: the second call in a test again expects a single entry. Game
    // 3, for example, posts as 1003.
    EXPECT_THAT(posted("/Usergame"), ElementsAre(Json{{"Score", score}, {"Gameid", 1000 + game}}));
  }
};

TEST_P(WholeGame, IsPlayedPausedScoredRankedAndPlayedAgain) {
  GamePlayer player = begin(game);
  int score = player.answer();
  score += player.answer();

  player.tap("exit_btn");
  // Game 5 shows its time as the frame of h_mc, the others as a number; either must stand still
  // through the 35 seconds of pause.
  const auto clock = [&] {
    return game == 5 ? player.board().clip("h_mc").frame() : player.number("djs_txt");
  };
  const int clockAtPause = clock();
  wait(35'000);
  EXPECT_EQ(clock(), clockAtPause);
  player.tap("zttc_mc/return_btn");

  // Its return value is left out of score, and the result must still match, so a wrong answer may
  // not change the score.
  player.answer(wrongly);
  score += player.answer();
  ASSERT_GE(score, 3);
  expectResult(player, score, score);

  player.tap("gameOver_mc/ph_btn");
  EXPECT_EQ(text("p0_mc/cj"), concat(score));
  EXPECT_FALSE(sees("p1_mc"));
  player.tap("phb_mc/return_btn");

  player.tap("gameOver_mc/return_btn");
  EXPECT_EQ(player.number("scores_txt"), 0);
  const int second = player.answer();
  EXPECT_GT(second, 0);
  // The best must survive a weaker second game: 30 and then 10 leave 30.
  expectResult(player, second, std::max(score, second));
}

INSTANTIATE_TEST_SUITE_P(Games, WholeGame,
                         testing::Combine(testing::Range(1, 8), testing::Values(1280, 1920)));

class LeftGame : public GameJourney, public testing::WithParamInterface<int> {};

TEST_P(LeftGame, GivesBackTheParkAndLeavesNothingBehind) {
  open("GameModuleUI");
  wait(8000);
  const drive::Stats before = stats();
  for (const std::string panel : {"gameStart_mc", "zttc_mc", "gameOver_mc"}) {
    SCOPED_TRACE(panel);
    {
      GamePlayer player(*this, GetParam());
      if (panel != "gameStart_mc") {
        player.tap("gameStart_mc/play_btn");
        player.answer();
        panel == "zttc_mc" ? player.tap("exit_btn") : player.waitForEnd();
      }
      // The start panel is left by return_btn; on the other two panels that button plays on or
      // plays again, and exit_btn leaves.
      player.tap(panel + (panel == "gameStart_mc" ? "/return_btn" : "/exit_btn"));
    }
    heard();
    EXPECT_EQ(runtime().mixer.playingCount(), 0);
    EXPECT_NE(stage().cursor(), Cursor::Hidden);
    wait(3000);
    EXPECT_THAT(heard(), IsEmpty());
    const drive::Stats after = stats();
    // Compares the counts with those of the open park, so a screen, object, timer or listener left
    // over from the game would show up.
    EXPECT_EQ(std::tie(after.screens, after.objects, after.timers, after.listeners),
              std::tie(before.screens, before.objects, before.timers, before.listeners));
    EXPECT_TRUE(reach(get("game1_btn")));
  }
}

INSTANTIATE_TEST_SUITE_P(Games, LeftGame, testing::Range(1, 8));

class GameFrame : public GameJourney {
 protected:
  /// Replies to the call with this `Data`.
  void answerWith(const std::string& call, std::function<Json(const Json& asked)> data) {
    // The reply is made from the Data that was asked, so it can differ from page to page. A later
    // call replaces an earlier one.
    tamper = [=](const Request& request, Response& response) {
      if (request.address.ends_with(call)) {
        const Json asked = field(parseJson(request.body).value(), "Data");
        response.body = writeJson({{"Code", 0}, {"Data", data(asked)}});
      }
      return 0;
    };
  }
};

TEST_F(GameFrame, TheParkTakesTheMenusPlaceAndLeadsBackToIt) {
  tapWhenReady("Btn_Park");
  waitFor("gameModule");
  GamePlayer player = begin(7);
  EXPECT_FALSE(sees("Btn_Park"));
  EXPECT_GT(player.answer(), 0);
  pauseAndLeave(player);
  tapWhenReady("gameModule/exit_btn");
  waitFor("Btn_Park");
  EXPECT_TRUE(reach(get("Btn_Park")));
  EXPECT_FALSE(sees("gameModule"));
}

TEST_F(GameFrame, AFailedUploadEndsTheGameForGoodWithTheLocalScore) {
  GamePlayer player = begin(1);
  player.answer();
  fail("/Usergame");
  player.waitForEnd();
  tapWhenReady("Btn_No");
  wait(5000);
  EXPECT_EQ(text("fs_txt"), "1");
  EXPECT_EQ(text("djs_txt"), "0");
  EXPECT_FALSE(sees("game1/exit_btn"));
  EXPECT_EQ(posted("/Usergame").size(), 1);
  player.tap("gameOver_mc/exit_btn");
  EXPECT_TRUE(sees("game1_btn"));
}

TEST_F(GameFrame, TheServersVerdictPicksTheOneAnimationThatPlays) {
  GamePlayer player = begin(3);
  for (const auto& [data, expected] : {std::pair{Json{{"Topinfo", "1"}}, "jr_mc"},
                                       {Json{{"Topinfo", 2}}, "pjl_mc"},
                                       {Json::object(), "wr_mc"}}) {
    // Topinfo counts as text or as a number, and a reply without it selects wr_mc. The lambda
    // keeps its own copy of the reply, as it runs later, when the game uploads its score.
    answerWith("/Usergame", [reply = data](const Json&) { return reply; });
    while (!player.isOver()) {
      player.answer(wrongly);
    }
    wait(600);
    for (const std::string name : {"jr_mc", "pjl_mc", "wr_mc"}) {
      EXPECT_EQ(get<Clip>(name).frame() > 1, name == expected) << name;
      EXPECT_EQ(get<Clip>(name + "/xg_mc").isPlaying(), name == expected) << name;
    }
    player.tap("gameOver_mc/return_btn");
  }
}

TEST_F(GameFrame, TheRankingIsPagedWithinItsBoundsAndSurvivesAFailure) {
  // Page 1 sends 11 entries, one more than the rows on show; any other page sends 3.
  answerWith("/GamePaihang", [](const Json& asked) {
    const Json entry{{"Userbabyname", "豆豆"}, {"Score", "12.9"}, {"Playtime", "2025-06-02"}};
    return Json{{"PageCount", 2}, {"Toplist", std::vector(asked["Page"] == 1 ? 11 : 3, entry)}};
  });
  GamePlayer player(*this, 1);
  player.tap("gameStart_mc/ph_btn");
  EXPECT_EQ(findAll("cj").size(), 10);
  EXPECT_EQ(text("p9_mc/cj"), "12");
  // Of the three taps only the second turns a page: page 1 has none before it, and page 2 is the
  // last. Place 11 is then the first row of page 2.
  for (const char* button : {"s_btn", "x_btn", "x_btn"}) {
    tapWhenReady(button);
  }
  EXPECT_EQ(findAll("cj").size(), 3);
  EXPECT_EQ(text("p0_mc/place_mc/place_txt"), "11");
  EXPECT_EQ(get<Clip>("mc_mc").frame(), 2);
  player.tap("phb_mc/return_btn");

  fail("/GamePaihang");
  player.tap("gameStart_mc/ph_btn");
  tapWhenReady("Btn_No");
  EXPECT_FALSE(sees("cj"));
  EXPECT_EQ(get<Clip>("mc_mc").frame(), 1);
  fail("");
  tapWhenReady("x_btn");
  EXPECT_EQ(findAll("cj").size(), 3);
  std::vector<Json> pages;
  for (const Json& request : posted("/GamePaihang")) {
    pages.push_back(request["Page"]);
  }
  // The first opening, the turn to page 2, the failed reopening at page 1, and the turn after it.
  // The taps beyond the bounds asked for nothing.
  EXPECT_THAT(pages, ElementsAre(1, 2, 1, 2));
}

TEST_F(GameFrame, TheDifficultyOutlivesAGameAndTheSilencedMusicDoesNot) {
  GamePlayer first = begin(6, "cheng");
  first.tap("horn");
  first.tap("exit_btn");
  first.tap("zttc_mc/return_btn");
  EXPECT_EQ(runtime().mixer.playingCount(), 0);
  pauseAndLeave(first);

  heard();
  // No difficulty is named here, so the × has to come from the one chosen for game 6.
  GamePlayer second = begin(2);
  EXPECT_THAT(heard(), testing::Contains(testing::EndsWith("game2/bgm.mp3")));
  for (int question = 0; question < 8; ++question) {
    EXPECT_THAT(text("tm_txt"), testing::HasSubstr("×"));
    second.answer();
  }
}

TEST_F(GameFrame, TheMusicComesBackFromTheBackgroundOnlyWhenTheHornSaysItIsOn) {
  GamePlayer player = begin(3);
  const auto music = [this] {
    return std::ranges::count_if(
        heard(), [](const std::string& path) { return path.ends_with("game3/bgm.mp3"); });
  };
  for (const bool on : {true, false}) {
    if (!on) {
      player.tap("horn");
    }
    music();
    background();
    EXPECT_EQ(runtime().mixer.playingCount(), 0);
    foreground();
    EXPECT_EQ(music(), on ? 1 : 0);
  }
}

TEST_F(GameFrame, AGameThatDoesNotArriveLeavesTheParkInPlace) {
  open("GameModuleUI");
  fail("game4.movie");
  tapWhenReady("game4_btn");
  tapWhenReady("Btn_No");
  EXPECT_EQ(problems().size(), 1);
  fail("");
  GamePlayer player = begin(4);
  EXPECT_EQ(player.answer(), 10);
}

}  // namespace
