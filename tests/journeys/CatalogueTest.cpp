// The catalogue of all lessons.
#include "app/com/conf/GlobalConfig_Math.h"
#include "support/CourseJourney.h"

namespace {

using namespace platform;
using namespace testing;

class CatalogueTest : public support::CourseJourney {
 protected:
  CatalogueTest() {
    login(3, 1);
    wait(1000);
    // Counted before the catalogue opens, to compare with once it is closed.
    screensAtMenu = stats().screens;
    tapWhenReady("Btn_MyCourse");
  }
  // Goes forward only, so the page wanted must not lie behind the one shown.
  void turnTo(int page) {
    while (text("page_txt") != concat(page, "/13")) {
      tapWhenReady("x_btn");
    }
  }
  /// Past the progress clip, which keeps a finger off.
  void click(std::string_view path) {
    // Dispatches the click on the object itself, so it arrives whatever lies above.
    act([&, object = &get(path)] { object->dispatch(PointerEvent(events::click, {})); });
  }

  int screensAtMenu = 0;
};

TEST_F(CatalogueTest, PagesLoadOnceAndSpeakTheirTitles) {
  EXPECT_FALSE(sees("s_btn"));
  turnTo(2);
  wait(600);
  // Called only to empty the list, so that the title heard next comes from the move. The call of
  // sent below does the same for requests.
  heard();
  move(get("btn3").stageBounds().centre());
  // A page holds eight lessons, so the third slot of page 2 is 8 + 3 = 11.
  EXPECT_THAT(heard(), ElementsAre(EndsWith("/mp3/title/11.mp3")));
  sent();
  tap("s_btn");
  EXPECT_TRUE(sees("con3/3"));
  tap("x_btn");
  EXPECT_THAT(sent(), IsEmpty());

  turnTo(13);
  EXPECT_TRUE(sees("con5/101"));
  EXPECT_FALSE(sees("btn6") || sees("x_btn"));
}

TEST_F(CatalogueTest, ATeachingIsWatchedAgainAndAgainAndPostsNothing) {
  turnTo(6);
  sent();
  tapWhenReady("btn6");
  const Rect blackboard = get("0_0").stageBounds();
  for (int time = 0; time < 2; ++time) {
    wait(700);
    tapWhenReady("next_btn");
    tapWhenReady("teachingAgain_btn");
    EXPECT_EQ(get("0_0").stageBounds(), blackboard);
    EXPECT_TRUE(sees("show_mc/d1"));
  }
  tapWhenReady("next_btn");
  tapWhenReady("teachingOver/exit_btn");
  EXPECT_EQ(text("page_txt"), "6/13");
  EXPECT_THAT(sent(), Each(Field(&drive::SentRequest::body, IsEmpty())));
  // Watching lesson 46 must leave the child's own level at 3.
  EXPECT_EQ(app::GlobalConfig_Math().currentGameLevel, 3);

  tapWhenReady("exit_btn");
  EXPECT_TRUE(isAtMenu());
  EXPECT_EQ(stats().screens, screensAtMenu);
  EXPECT_EQ(runtime().mixer.playingCount(), 0);
}

TEST_F(CatalogueTest, ForwardTurnsAndSlotsWaitForALoadingPage) {
  turnTo(11);
  // Holds back every answer by 1000, so the clicks below fall while a page is loading.
  tamper = [](const Request&, Response&) { return 1000; };
  for (const char* button : {"x_btn", "s_btn", "x_btn", "x_btn"}) {
    click(button);
  }
  wait(1100);
  EXPECT_EQ(text("page_txt"), "11/13");
  click("x_btn");
  // Page 12 begins with 11 x 8 + 1 = 89 and page 13 with 97.
  EXPECT_TRUE(sees("con1/89"));
  click("x_btn");
  click("btn6");
  wait(3000);
  EXPECT_TRUE(sees("con1/97"));
}

TEST_F(CatalogueTest, ALessonThatDoesNotLoadLeavesTheCatalogueWorking) {
  fail("blackboard");
  tapWhenReady("btn1");
  tapWhenReady("poptip/Btn_No");
  turnTo(2);
  EXPECT_THAT(problems(), SizeIs(1));
}

}  // namespace
