// The list of papers, and sitting them.
#include "drive/ExamPlayer.h"
#include "support/Journey.h"

namespace support {
namespace {

using drive::ExamPlayer;

class Exam : public Journey {};
class ExamPapers : public Journey, public testing::WithParamInterface<int> {};
constexpr int shards = 8;

TEST_P(ExamPapers, EachScoresFullMarks) {
  login();
  if (GetParam() % 2 == 1) {
    resize({1024, 768});
  }
  for (int number = 1 + GetParam(); number <= 101; number += shards) {
    ExamPlayer player(*this, number);
    player.answerAll();
    player.handIn();
    ASSERT_TRUE(sees("rank_txt")) << number << ": " << text("scores_txt");
    EXPECT_EQ(text("rank_txt"), "第1名");
  }
}
INSTANTIATE_TEST_SUITE_P(All, ExamPapers, testing::Range(0, shards));

TEST_F(Exam, WrongAnswerKeySecondAttemptAndRanking) {
  login();
  ExamPlayer player(*this, 46);
  player.answerAll();
  player.fill(*player.paper.blanks[0].field, ".0");
  player.handIn();
  EXPECT_EQ(text("scores_txt"), "95分");
  tapWhenReady("closed_btn");

  std::vector<int> childCounts;
  for (int look = 0; look < 2; ++look) {
    tapWhenReady("answer_btn");
    EXPECT_EQ(text("paper2/A1_1/txt"), player.paper.blanks[0].answer);
    childCounts.push_back(get<Clip>("paper2").childCount());
    tapWhenReady("close_btn");
  }
  EXPECT_EQ(childCounts[0], childCounts[1]);

  tapWhenReady("again_btn");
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

TEST_F(Exam, ListPagesAndOpensOnlyReachedPapers) {
  login();
  open("ExamModuleUI");
  EXPECT_EQ(text("mc1/name_txt"), "第1卷 认识1到5");
  tapWhenReady("mc2");
  EXPECT_FALSE(sees("paper1"));
  tapWhenReady("mc1");
  EXPECT_TRUE(sees("paper1"));
  tapWhenReady("exit_btn");
  for (int page = 2; page <= 13; ++page) {
    tapWhenReady("x_btn");
  }
  EXPECT_EQ(text("currentPage_txt"), "13/13");
  EXPECT_TRUE(sees("mc5"));
  EXPECT_FALSE(sees("mc6") || sees("x_btn"));
}

TEST_F(Exam, MalformedTopicsAreSkipped) {
  open("ExamUI", 1);
  const auto paper = app::module_Math::examModule::Paper::read(parseXml(R"(<p>
    <Topic type="B" id="2" scores="10"/>
    <Topic type="A" id="1" scores="10"><Text id="1"/><Text id="99"/></Topic>
    <Topic type="C" id="3" scores="10"><Group id="1" itmeNum="3" destIndex="3"/></Topic>
    <Topic type="A" id="1" scores="10"><Text id="1"/><Text id="2"/><Text id="3"/></Topic></p>)"),
                                                               get<Clip>("paper1"));
  ASSERT_EQ(paper.blanks.size(), 3u);
  EXPECT_EQ(paper.blanks[0].points, 3);
  EXPECT_TRUE(paper.links.empty() && paper.choices.empty());
}

}  // namespace
}  // namespace support
