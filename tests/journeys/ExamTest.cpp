// The list of papers, and sitting them.
#include "drive/ExamPlayer.h"
#include "support/Journey.h"

namespace support {
namespace {

using drive::ExamPlayer;

// Both helpers fill the same tamper slot, so a test can use one of them at a time, and the later
// call wins.
class Exam : public Journey {
 protected:
  /// Refuses the paper-name request of one paper.
  void refuseNameOf(int paper) {
    tamper = [=](const Request& request, Response& response) {
      if (request.address.ends_with("/getPaperName") &&
          numberOf(field(field(parseJson(request.body).value(), "Data"), "PaperID")) == paper) {
        response.body = writeJson({{"Code", 1}, {"Msg", "试卷名没有找到"}});
      }
      return 0;
    };
  }
  /// Replies to the rank request with this body.
  void answerRankWith(std::string body) {
    tamper = [=](const Request& request, Response& response) {
      if (request.address.ends_with("/getExamRan")) {
        response.body = body;
      }
      return 0;
    };
  }
};
class ExamPapers : public Journey, public testing::WithParamInterface<int> {};
// The parameter says whether the stage is cut to 1024 by 768.
class ExamAtSize : public Journey, public testing::WithParamInterface<bool> {};
constexpr int shards = 8;

TEST_P(ExamPapers, EachScoresFullMarks) {
  login();
  // Odd shards start from an even number and step by 8, so the even papers are sat on the smaller
  // stage.
  if (GetParam() % 2 == 1) {
    resize({1024, 768});
  }
  // Shard 0 takes papers 1, 9 and so on to 97, shard 4 takes 5 to 101. Together the eight shards
  // cover 1 to 101, each paper once.
  for (int number = 1 + GetParam(); number <= 101; number += shards) {
    ExamPlayer player(*this, number);
    player.answerAll();
    player.handIn();
    ASSERT_TRUE(sees("rank_txt")) << number << ": " << text("scores_txt");
    EXPECT_EQ(text("rank_txt"), "第1名");
  }
}
INSTANTIATE_TEST_SUITE_P(All, ExamPapers, testing::Range(0, shards));

TEST_P(ExamAtSize, WrongAnswerKeySecondAttemptAndRanking) {
  login();
  if (GetParam()) {
    resize({1024, 768});
  }
  ExamPlayer player(*this, 46);
  player.answerAll();
  // Overwrites one answer after all were filled in, which costs 5 of the 100 points.
  player.fill(*player.paper.blanks[0].field, ".0");
  player.handIn();
  EXPECT_EQ(text("scores_txt"), "95分");
  tapWhenReady("closed_btn");

  std::vector<int> childCounts;
  // Opens the answer key twice: an equal count of children shows that the second look adds nothing
  // to the first.
  for (int look = 0; look < 2; ++look) {
    tapWhenReady("answer_btn");
    EXPECT_EQ(text("paper2/A1_1/txt"), player.paper.blanks[0].answer);
    childCounts.push_back(get<Clip>("paper2").childCount());
    tapWhenReady("close_btn");
  }
  EXPECT_EQ(childCounts[0], childCounts[1]);

  tapWhenReady("again_btn");
  // Handed in untouched, the new attempt scores 0, so none of the first attempt's answers may be
  // left to count.
  player.handIn();
  EXPECT_EQ(text("scores_txt"), "0分");
  tapWhenReady("closed_btn");
  tapWhenReady("again_btn");
  player.answerAll();
  player.handIn();
  tapWhenReady("closed_btn");
  tapWhenReady("rankList_btn");
  EXPECT_TRUE(sees("p0_mc"));
  tapWhenReady("close_btn");
  EXPECT_EQ(text("scores_txt"), "100");
}
INSTANTIATE_TEST_SUITE_P(BothStageSizes, ExamAtSize, testing::Bool());

TEST_F(Exam, TheMouseWheelScrollsThePaperBetweenItsEnds) {
  login();
  ExamPlayer player(*this, 46);
  const TextField& first = *player.paper.blanks[0].field;
  const double top = first.stageBounds().y;
  // Two steps down move the paper by 240, so 120 a step. The five steps up would come to 600, but
  // the paper stops at its top after 240.
  turnWheel(first.stageBounds().centre(), -2);
  EXPECT_DOUBLE_EQ(first.stageBounds().y, top - 240);
  turnWheel(first.stageBounds().centre(), 5);
  EXPECT_DOUBLE_EQ(first.stageBounds().y, top) << "no further than the top";
}

TEST_F(Exam, TheAnswerKeyWaitsForTheHandInAndTheKeysForAField) {
  login();
  ExamPlayer player(*this, 1);
  TextField& first = *player.paper.blanks[0].field;
  tapWhenReady("answer_btn");
  EXPECT_FALSE(sees("close_btn"));
  tap("one_jpbtn");
  EXPECT_EQ(first.text(), "");
  player.fill(first, "3");
  // Any other tap lets go of the field.
  tap("answer_btn");
  // The tap before took the field away from the keys, so it keeps 3 instead of becoming 32, and
  // the cursor is parked at x -20.
  tap("two_jpbtn");
  EXPECT_EQ(first.text(), "3");
  EXPECT_EQ(get("cursor_mc").x(), -20);
}

TEST_F(Exam, ShowsTheRankItCanReadAndAlwaysTheTimeAndTheWayOut) {
  login();
  // A rank that is absent or not a number reads as no rank. 10000 is the last to be shown as
  // itself; 10001 reads as beyond 10000.
  const std::pair<std::string, std::string> cases[] = {
      {"", "暂无排名"},
      {"<Reply/>", "暂无排名"},
      {"<Reply><Rank>ten</Rank></Reply>", "暂无排名"},
      {"<Reply><Rank>10000</Rank></Reply>", "第10000名"},
      {"<Reply><Rank>10001</Rank></Reply>", "10000名以后"}};
  for (const auto& [body, shown] : cases) {
    answerRankWith(body);
    ExamPlayer player(*this, 2);
    player.answerAll();
    player.handIn();
    EXPECT_EQ(text("rank_txt"), shown) << body;
    EXPECT_TRUE(text("time_txt").starts_with("00:0")) << body;
    tapWhenReady("closed_btn");
    EXPECT_TRUE(sees("again_btn")) << body;
  }
  EXPECT_THAT(problems(), testing::ElementsAre(testing::HasSubstr("getExamRan is broken")))
      << "the empty reply";
}

TEST_F(Exam, APaperWhoseNameFailedShowsItsNumberAndTheListStillWorks) {
  login(4, 1);
  // Has to be in place before the list opens, because the list asks for its names then.
  refuseNameOf(3);
  open("ExamModuleUI");
  waitFor("poptip/content");
  EXPECT_EQ(text("poptip/content"), "试卷名没有找到");
  tapWhenReady("poptip/Btn_No");
  EXPECT_EQ(text("mc3/name_txt"), "试卷3");
  EXPECT_EQ(text("mc2/name_txt"), "第2卷 认识6到10");
  tapWhenReady("mc3");
  EXPECT_TRUE(sees("paper1"));
  tapWhenReady("exit_btn");
  tapWhenReady("exit_btn");
  waitFor("Btn_Park");
}

TEST_F(Exam, APaperThatFailsToLoadSaysSoAndGoesBack) {
  login(4, 1);
  open("ExamModuleUI");
  fail("/papers/2");
  tapWhenReady("mc2");
  waitFor("poptip/content");
  EXPECT_EQ(text("poptip/content"), "这个画面没有打开，请检查网络后再试一次。");
  tapWhenReady("poptip/Btn_No");
  fail("");
  EXPECT_FALSE(sees("paper1"));
  EXPECT_THAT(problems(), testing::ElementsAre(testing::HasSubstr("papers/2.movie did not come")));
  tapWhenReady("mc1");
  EXPECT_TRUE(sees("paper1"));
}

TEST_F(Exam, ListPagesAndOpensOnlyReachedPapers) {
  login();
  open("ExamModuleUI");
  EXPECT_EQ(text("mc1/name_txt"), "第1卷 认识1到5");
  tapWhenReady("mc2");
  EXPECT_FALSE(sees("paper1"));
  tapWhenReady("mc1");
  EXPECT_TRUE(sees("paper1"));
  tapWhenReady("exit_btn");
  // Counts the name requests since the last reading of sent(), so the bare call below starts the
  // count afresh.
  const auto namesAsked = [this] {
    return std::ranges::count_if(
        sent(), [](const auto& request) { return request.path.ends_with("/getPaperName"); });
  };
  namesAsked();
  for (int page = 2; page <= 13; ++page) {
    tapWhenReady("x_btn");
  }
  EXPECT_EQ(text("currentPage_txt"), "13/13");
  EXPECT_TRUE(sees("mc5"));
  EXPECT_FALSE(sees("mc6") || sees("x_btn"));
  // Pages 2 to 12 hold 8 papers and page 13 holds 5: 93 requests, which with the 8 papers of page
  // 1 makes 101.
  EXPECT_EQ(namesAsked(), 11 * 8 + 5);
  // A page already seen is drawn from the names it has.
  tapWhenReady("s_btn");
  tapWhenReady("x_btn");
  EXPECT_EQ(namesAsked(), 0);
  EXPECT_EQ(text("mc1/name_txt").find("试卷"), std::string::npos);
}

TEST_F(Exam, MalformedTopicsAreSkipped) {
  open("ExamUI", 1);
  // One bad topic of each type, then a good one. The first question 1 is dropped whole because of
  // its Text 99, and its Text 1 goes with it; so the blanks come to 3, not 4.
  const auto paper = app::module_Math::examModule::Paper::read(parseXml(R"(<Paper>
    <Topic type="B" id="2" scores="10"/>
    <Topic type="A" id="1" scores="10"><Text id="1"/><Text id="99"/></Topic>
    <Topic type="C" id="3" scores="10"><Group id="1" itmeNum="3" destIndex="3"/></Topic>
    <Topic type="A" id="1" scores="10"><Text id="1"/><Text id="2"/><Text id="3"/></Topic></Paper>)"),
                                                               get<Clip>("paper1"));
  ASSERT_EQ(paper.blanks.size(), 3u);
  // 10 points over 3 blanks are shared as whole numbers, 3 each.
  EXPECT_EQ(paper.blanks[0].points, 3);
  EXPECT_TRUE(paper.links.empty() && paper.choices.empty());
  EXPECT_THAT(paper.problems, testing::ElementsAre(testing::HasSubstr("question 2"),
                                                   testing::HasSubstr("question 1"),
                                                   testing::HasSubstr("question 3")));
  // A paper left without a question is an error thrown at the caller, not an entry in problems.
  EXPECT_THAT(
      [&] { app::module_Math::examModule::Paper::read(parseXml("<Paper/>"), get<Clip>("paper1")); },
      testing::ThrowsMessage<ContentError>(testing::HasSubstr("no question")));
}

}  // namespace
}  // namespace support
