// The practices of levels 46 to 101.
#include "support/CourseJourney.h"

namespace {

using namespace platform;
using namespace testing;

// Levels are dealt out by stride, so no level is played twice: shard 0 plays 46, 50 and on to 98,
// shard 3 plays 49, 53 and on to 97.
constexpr int shards = 4;

class GeneratedLevelsTest : public support::CourseJourney, public WithParamInterface<int> {};

TEST_P(GeneratedLevelsTest, AChildWhoReckonsRightPassesEveryPractice) {
  login();
  for (int level = 46 + GetParam(); level <= 98; level += shards) {
    SCOPED_TRACE(level);
    // The result is dropped on purpose: postedStages() below must find this level's three stages
    // and nothing from before.
    sent();
    play(level, 1);
    for (int practice = 1; practice <= 3; ++practice) {
      ASSERT_NO_FATAL_FAILURE(playPractice());
      if (practice < 3) {
        tapWhenReady("Btn_continue");
      }
    }
    ASSERT_THAT(postedStages(),
                ElementsAre(concat(level, "/1"), concat(level, "/2"), concat(level, "/3")));
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, GeneratedLevelsTest, Range(0, shards));

using GeneratedPracticeTest = support::CourseJourney;

TEST_F(GeneratedPracticeTest, PictureRoundsAreJudgedByTheirOptionsAlone) {
  login();
  std::set<int> places;
  for (const auto& [level, stage] : {std::pair{99, 1}, {100, 2}, {101, 3}}) {
    play(level, stage);
    for (int round = 1; round <= 5; ++round) {
      wait(600);
      tapAt(get("con0/mc1").stageBounds().centre());
      ASSERT_EQ(get<Clip>("effect").label(), "normal");
      const int option = rightPictureOption();
      places.insert(option);
      tap(concat("ap", stage, "/mc", option));
      EXPECT_EQ(sees(concat("con", option)), stage != 3);
      wait(feedbackTime);
    }
    EXPECT_TRUE(sees("Btn_continue")) << level;
  }
  // Over the fifteen rounds the right answer must have stood in four different places.
  EXPECT_EQ(places.size(), 4U);
}

TEST_F(GeneratedPracticeTest, ARoundTakesOneAnswerAndSpeaksItsVerdict) {
  play(46, 2);
  wait(600);
  const int right = rightOptions().at(0);
  heard();
  // Picks the option after the right one and wraps round, so 2 gives 3 and 4 gives 1; it can never
  // be the right one.
  tap(concat("mc", right % 4 + 1));
  EXPECT_THAT(heard(), ElementsAre(HasSubstr("/mp3/wrong")));
  // Until the feedback time is over, neither the right option nor the exit can be reached, so the
  // round takes no second answer.
  EXPECT_FALSE(reach(get(concat("mc", right))) || reach(get("exit_btn")));
  wait(feedbackTime);
  heard();
  tap(concat("mc", rightOptions().at(0)));
  EXPECT_THAT(heard(), ElementsAre(HasSubstr("/mp3/right")));
  EXPECT_EQ(get<Clip>("men_mc").label(), "right");
}

}  // namespace
