// A level from its card to its course-end window, and the ways round it.
#include "app/com/conf/GlobalConfig_Math.h"
#include "app/com/data/CmdRequset_Math.h"
#include "platform/ui/Controls.h"
#include "support/CourseJourney.h"

namespace {

using namespace platform;
using namespace testing;
using app::GlobalConfig_Math;

class CourseFlowTest : public support::CourseJourney {
 protected:
  double height(std::string_view path) { return get<ui::Widget>(path).size().height; }
  // Replaces the whole answer, even one that failed, for every address that contains the path. It
  // uses the single tamper hook, so a later call puts an end to the earlier one.
  void answerWith(std::string path, std::string body) {
    tamper = [=](const Request& request, Response& response) {
      if (contains(request.address, path)) {
        response = {.status = 200, .body = body};
      }
      return 0;
    };
  }
  /// What is alive at the menu once everything has come to rest.
  std::array<int, 5> census() {
    // The wait lets closing screens and last sounds finish. Equal counts before and after a round
    // trip show that no screen, object, timer, listener or voice was left behind.
    wait(3000);
    const drive::Stats now = stats();
    return {now.screens, now.objects, now.timers, now.listeners, runtime().mixer.playingCount()};
  }
};

TEST_F(CourseFlowTest, AChildClimbsLevel46) {
  // Level 45 with its last stage, 4, done makes 46 the next one, not yet begun. That is why the
  // card offers only the start.
  login(45, 4);
  const auto atFirst = census();
  sent();
  tapWhenReady("Btn_task");
  EXPECT_FALSE(sees("Btn_ContinueGame") || sees("Btn_Restart") || sees("Btn_PlayAgain"));
  EXPECT_NE(get<ui::Image>("LeftImg").picture(), nullptr);
  tapWhenReady("Btn_StartGame");
  waitFor("show_mc", 60'000);
  std::vector<std::string> paragraphs;
  while (sees("show_mc")) {
    // The child added last is the paragraph now playing. It is looked at once a second and noted
    // only when the name changes, so a paragraph shorter than that could be missed.
    const std::string name = get<Container>("show_mc").children().back()->name();
    if (paragraphs.empty() || paragraphs.back() != name) {
      paragraphs.push_back(name);
    }
    wait(1000);
  }
  EXPECT_THAT(paragraphs, ElementsAre("d1", "d2", "d3", "d4"));
  for (int practice = 1; practice <= 3; ++practice) {
    playPractice();
    EXPECT_EQ(text("TextScore"), "100");
    tapWhenReady("Btn_continue");
  }
  waitFor("TimeList", 60'000);
  EXPECT_EQ(findAll("TimeText").size(), 3U);
  tapWhenReady("Btn_GetRewards");
  EXPECT_NE(get<ui::Image>("LoadImg").picture(), nullptr);
  tapWhenReady("RewardsUI/Btn_Close");
  tapWhenReady("Btn_Ranking");
  tapWhenReady("RankAllingUI/Btn_Close");
  tapWhenReady("Btn_Home");

  // Stage -1 is the animation, 0 the teaching, 1 to 3 the practices and 4 the end of the course.
  // Each must be posted once and in this order.
  EXPECT_THAT(postedStages(), ElementsAre("46/-1", "46/0", "46/1", "46/2", "46/3", "46/4"));
  EXPECT_TRUE(isAtMenu());
  EXPECT_EQ(get<ui::Button>("Btn_Checkpoint_47").controller("c1").page(), 1);
  EXPECT_EQ(census(), atFirst);
}

TEST_F(CourseFlowTest, AFailedPracticeRepeatsAndOnlyThePassIsPostedWithItsTime) {
  login(46, 0);
  sent();
  tapWhenReady("Btn_task");
  tapWhenReady("Btn_ContinueGame");
  playPractice(1);
  wait(2500);
  EXPECT_EQ(text("TextScore"), "80");
  // The bar is the score's share of the background, 0.8 for 80, with the height of bg2 on top.
  EXPECT_DOUBLE_EQ(height("bar_v"), height("bg") * 0.8 + height("bg2"));
  EXPECT_THAT(postedStages(), IsEmpty());

  tapWhenReady("Btn_ReChallenge");
  // Taken as the repeat begins, for the posted time must count from here and leave out the failed
  // attempt.
  const LocalTime began = runtime().loop.localTime();
  wait(4000);
  playPractice();
  const auto posts = posted("FinishedSmallLevel");
  ASSERT_EQ(posts.size(), 1U);
  const double time = numberOf(posts[0]["UseTime"]).value();
  // The 4000 waited above, four times the feedback and 1800 more, with 100 to spare on either
  // side.
  EXPECT_NEAR(time, 4000 + 4 * feedbackTime + 1800, 100);
  EXPECT_EQ(text("TextTime"), numberText(time / 1000));
  // The moment posted is the one at which this attempt began, and its parts are written without
  // leading noughts.
  EXPECT_EQ(posts[0]["FinishTime"], concat(began.year, '-', began.month, '-', began.day, ' ',
                                           began.hour, ':', began.minute, ':', began.second));
}

TEST_F(CourseFlowTest, TheCardShowsTheNextStageAndRestartsThroughTheServer) {
  for (const auto& [finished, picture] :
       {std::pair{-1, "p1"}, {0, "p3"}, {1, "p4"}, {2, "p5"}, {3, "p5"}}) {
    login(46, finished);
    sent();
    tapWhenReady("Btn_task");
    EXPECT_FALSE(sees("TaskMathUI/Btn_StartGame"));
    EXPECT_THAT(sent(), Contains(Field(&drive::SentRequest::path,
                                       EndsWith(concat("course46/", picture, ".png")))));
  }
  // The card from the last round is still open, so this restarts level 46 with stage 3 finished.
  // The course must then begin from its animation.
  tapWhenReady("Btn_Restart");
  EXPECT_THAT(posted("GamesReplay"), ElementsAre(Json{{"GameLevel", 46}}));
  EXPECT_TRUE(sees("animationA"));
  EXPECT_FALSE(sees("Btn_task"));
}

TEST_F(CourseFlowTest, PausingHoldsPictureAndVoice) {
  for (const auto& [stage, path] : {std::pair{-1, "animation_mc"}, {0, "d1/mc"}}) {
    play(46, stage);
    wait(2000);
    tap("stop_mc");
    const int frame = get<Clip>(path).frame();
    wait(1000);
    EXPECT_EQ(get<Clip>(path).frame(), frame);
    EXPECT_EQ(get<Clip>("stop_mc").frame(), 2);
    EXPECT_EQ(runtime().mixer.playingCount(), 0);
    tap("stop_mc");
    wait(1000);
    // After going on, the picture is one second further than where it stopped. It must not leap
    // over the second that it was held.
    EXPECT_NEAR(get<Clip>(path).frame(), frame + framesPerSecond, 1);
  }
}

TEST_F(CourseFlowTest, ThePassIsReportedOnlyWithATimeAndOnlyOnTheChildsOwnLevel) {
  login(46, 1);
  // What decides is that the level clicked is not beyond the child's own, 46, and that a time was
  // taken. So 45 is reported as well, but 47 is not, nor is a time of 0.
  for (const auto& [clicked, time, reported] :
       {std::tuple{46, 5000.0, true}, {45, 5000.0, true}, {47, 5000.0, false}, {46, 0.0, false}}) {
    sent();
    act([&, clicked = clicked, time = time] {
      auto& math = GlobalConfig_Math();
      std::tie(math.currentGameLevel, math.currentSmallLevel, math.ClickLevel) =
          std::tuple{46, 2, clicked};
      math.timer = time;
    });
    open("GameSuccessUI");
    wait(500);
    EXPECT_THAT(postedStages(), SizeIs(reported ? 1 : 0)) << clicked << ' ' << time;
  }

  answerWith("FinishedSmallLevel", R"({"Code":1,"Msg":"稍后再试"})");
  act([] { GlobalConfig_Math().timer = 5000; });
  open("GameSuccessUI");
  // Here a refusal is shown to the child in the server's own words, and after it the course still
  // goes on to the third practice.
  EXPECT_THAT(text("poptip/content"), HasSubstr("稍后再试"));
  tapWhenReady("poptip/Btn_No");
  tapWhenReady("Btn_continue");
  waitFor("ap3", 60'000);
  EXPECT_EQ(GlobalConfig_Math().currentSmallLevel, 3);
}

TEST_F(CourseFlowTest, AStagePostThatIsRefusedOrLostSaysNothingAndTheCourseGoesOn) {
  login(45, 4);
  // Each stage is tried with two kinds of trouble: an answer that refuses with a code, and a
  // request that fails altogether. Neither may show a message or keep the next part from coming.
  for (const auto& [stage, next] : {std::pair{-1, "show_mc"}, {0, "ap1"}, {4, "TimeList"}}) {
    for (const bool lost : {false, true}) {
      if (lost) {
        fail("FinishedSmallLevel");
      } else {
        answerWith("FinishedSmallLevel", R"({"Code":1,"Msg":"稍后再试"})");
      }
      play(46, stage);
      tapWhenReady("next_btn", 60'000);
      waitFor(next, 60'000);
      EXPECT_FALSE(sees("poptip")) << stage << ' ' << lost;
      fail("");
      // Takes off the prepared answer, so that the next round meets only its own kind of trouble.
      tamper = nullptr;
    }
  }
}

TEST_F(CourseFlowTest, TheReviewReplaysAndLeadsBackToTheMenu) {
  login(46, 4);
  const auto atFirst = census();
  sent();
  tapWhenReady("Btn_Checkpoint_46");
  EXPECT_THAT(text("item1/GameText"), HasSubstr("二"));
  tapWhenReady("Btn_Exercise2");
  playPractice();
  tapWhenReady("Btn_continue");
  // A practice repeated from the review is posted like any other. Reading the posts here also
  // empties the list for the check at the end.
  EXPECT_THAT(postedStages(), ElementsAre("46/2"));

  // Each row lists the buttons to press in turn, from the review window through one of its parts
  // and back to the menu.
  for (const auto& way :
       std::vector<std::vector<std::string>>{{"Teach_Btn", "next_btn", "TeachingOverUI/exit_btn"},
                                             {"Btn_Exercise3", "ap3/exit_btn"},
                                             {"Btn_Ranking1", "RankingUI/Btn_Close"},
                                             {"ExerciseUI/Btn_Close"}}) {
    tapWhenReady("Btn_Checkpoint_46");
    for (const std::string& button : way) {
      wait(700);
      tapWhenReady(button);
    }
    EXPECT_EQ(runtime().mixer.playingCount(), 0) << way[0];
    EXPECT_TRUE(isAtMenu());
    EXPECT_FALSE(GlobalConfig_Math().Exercise);
    // With 46 finished the child is at 47, and looking back at 46 must not change that.
    EXPECT_EQ(GlobalConfig_Math().currentGameLevel, 47);
    EXPECT_EQ(census(), atFirst) << way[0];
  }
  // Covers all four ways together: none of them may post a stage.
  EXPECT_THAT(postedStages(), IsEmpty());
}

TEST_F(CourseFlowTest, ALookAtAReviewDoesNotDecideWhoseRankingsFollowTheNextCourse) {
  login(45, 4);
  for (const char* button : {"Btn_Checkpoint_45", "ExerciseUI/Btn_Close", "Btn_task"}) {
    tapWhenReady(button);
  }
  tapWhenReady("TaskMathUI/Btn_StartGame");
  // Without being set anew by the start button, ClickLevel could still name 45 from the review
  // that was opened first.
  EXPECT_EQ(GlobalConfig_Math().ClickLevel, 46);
}

TEST_F(CourseFlowTest, APoorNameDocumentLeavesTheReviewsListEmpty) {
  for (const char* document : {"<a><b/></a>", "<a><b/><b><c name='x'/></b></a>", "<a><b"}) {
    answerWith("practiceName.xml", document);
    open("ExerciseUI", 2);
    EXPECT_TRUE(sees("Btn_Exercise1") && !sees("GameText")) << document;
  }
  // The first two documents are well-formed XML that lacks the names, and only the third breaks
  // off. Three openings must leave a single problem.
  EXPECT_THAT(problems(), ElementsAre(HasSubstr("practiceName.xml is broken")));
}

TEST_F(CourseFlowTest, AStageThatLacksAFileSaysSoAndPostsNothing) {
  login(45, 4);
  const auto atFirst = census();
  // Each row lacks a file that its stage needs, from the animation to a practice of level 100, and
  // the outcome must be the same: one message, one problem, no post and the menu as it was.
  for (const auto& [level, stage, file] : {std::tuple{46, -1, "animationA"},
                                           {46, 0, "course46/d3"},
                                           {46, 0, "blackboard"},
                                           {46, 2, "ap2"},
                                           {100, 1, "st/100"}}) {
    sent();
    fail(file);
    play(level, stage);
    tapWhenReady("poptip/Btn_No");
    EXPECT_TRUE(isAtMenu()) << file;
    EXPECT_THAT(postedStages(), IsEmpty());
    EXPECT_THAT(problems(), SizeIs(1));
    EXPECT_EQ(census(), atFirst) << file;
  }
}

TEST_F(CourseFlowTest, TheChartMeasuresItsBarsByTheLongestTime) {
  login(46, 4);
  const auto showChart = [&](const std::string& entries) {
    answerWith("GetMyRanking", R"({"Code":0,"Data":[)" + entries + "]}");
    open("GameOverUI", 46);
    // Gives the bars time to grow to their full height before they are measured.
    wait(2500);
  };
  // Three times count and the fourth, 99000, is passed over. The longest is then 20 seconds, which
  // the scale divides into five steps of 4. 12331 is shown as 12.34, rounded up to the next
  // hundredth.
  showChart(R"({"UseTime":10000},{"UseTime":20000},{"UseTime":12331},{"UseTime":99000})");
  EXPECT_EQ(text("Text1") + ' ' + text("Text5"), "4 20");
  EXPECT_EQ(text("item2/TimeText"), "12.34");
  // 10 of 20 seconds give half of the background, less the height of bg2.
  EXPECT_DOUBLE_EQ(height("item0/bar_v"), height("bg") / 2 - height("bg2"));
  EXPECT_DOUBLE_EQ(height("item1/bar_v"), height("bg") - height("bg2"));

  // A longest time of 0 must not lead to a division by zero, and a time of 0 must not give a bar
  // of less than no height once bg2 is taken off.
  for (const char* longest : {"0", "90000"}) {
    showChart(concat(R"({"UseTime":0},{"UseTime":0},{"UseTime":)", longest, '}'));
    EXPECT_EQ(height("item0/bar_v"), 0);
  }
  // With only two of the three times there is nothing to compare, so no time is shown.
  showChart(R"({"UseTime":1000},{"UseTime":2000})");
  EXPECT_FALSE(sees("TimeText"));
}

TEST_F(CourseFlowTest, TheTitleAnimationLeadsToTheMenu) {
  login(1, 4);
  // The count is taken at the menu before the film, so the film has to clear away everything it
  // brought.
  const auto atFirst = census();
  tapWhenReady("Btn_StartGame");
  wait(1000);
  tapWhenReady("titlesAnimation/next_btn");
  EXPECT_TRUE(isAtMenu());
  EXPECT_EQ(census(), atFirst);
}

}  // namespace
