// What the practice base and the templates' shared pieces promise, beyond passing and failing.
#include "app/module_Math/GamemodelUI/courses/AbstractPractice.h"
#include "support/CourseJourney.h"

namespace {

using namespace app;
using namespace app::module_Math::GamemodelUI::courses;
using namespace testing;
using com::event::UIEvent;

using PracticeBaseTest = support::CourseJourney;

/// Three rounds in which the first option is right, with a right sound of its own.
class OwnSoundPractice final : public AbstractPractice {
 public:
  // What showTime was given, kept in order instead of being displayed.
  std::vector<int> scores;
  int clearings = 0;

 private:
  void AbstractAdd() override {
    addScreenMovie("/newCourses/ap1");
    AbstractPractice::AbstractAdd();
  }
  std::optional<std::string> getRightSoundURL() const override { return Mark::sound("/7"); }
  void AbstractPracticeInit() override {
    // With three rounds a right answer is worth 33, so a perfect play ends at 99, not 100.
    _totalRoundNum = 3;
    addScriptToEffect(_ui->clip("effect"));
  }
  void AbstractClickEvent(PointerEvent& event) override {
    judge(event.object().name() == "mc1", _ui->clip("effect"));
  }
  void showTime(int score) override { scores.push_back(score); }
  void practiceClear() override { ++clearings; }
};

TEST_F(PracticeBaseTest, AnUnhostedPracticeRunsAgainAndLeavesWithoutAMenuInTheLogicModule) {
  Ptr<OwnSoundPractice> practice;
  std::vector<int> results;
  Scope listening;
  // Removes the usual screens first, so the practice runs without a host and the final count of
  // screens can be zero.
  closeAll();
  act([&] {
    practice = launch<OwnSoundPractice>();
    practice->on(UIEvent::MODULE_COMPLETE, listening, [&](Event& event) {
      results.push_back(std::any_cast<PracticeResult>(event.data).score);
    });
  });
  // The first play is all right and the second fails its last round. The one listener added above
  // must serve both, since again() restarts the same object.
  for (const char* lastAnswer : {"mc1", "mc2"}) {
    for (const std::string answer : {"mc1", "mc1", lastAnswer}) {
      wait(600);
      // Reading the sounds also empties the list, so the check after the tap sees only the
      // feedback.
      heard();
      tap(answer);
      EXPECT_THAT(heard(), ElementsAre(HasSubstr(answer == "mc1" ? "/7.mp3" : "/wrong")));
      wait(feedbackTime);
    }
    act([&] { practice->again(); });
    EXPECT_EQ(GlobalConfig_Math().timer, 0);
  }
  EXPECT_THAT(results, ElementsAre(99, 66));

  GlobalConfig_Math().ifCourse = true;
  tap("exit_btn");
  // The wrong last answer of the second play adds no entry, hence five scores for six answers.
  EXPECT_THAT(practice->scores, ElementsAre(33, 66, 99, 33, 66));
  // Three plays were begun: two were finished and restarted, and the third was left through
  // exit_btn.
  EXPECT_EQ(practice->clearings, 3);
  EXPECT_EQ(stats().screens, 0);
}

TEST_F(PracticeBaseTest, LeavingBetweenTheWordsOfAJoinedPromptSilencesIt) {
  login(13, 4);
  play(14, 1);
  // Waits in steps of 10 ms for a moment of silence, which is the gap between two parts of the
  // prompt. A longer step could miss it.
  while (runtime().mixer.playingCount() > 0) {
    wait(10);
  }
  heard();
  tap("exit_btn");
  // Long enough for the rest of the prompt to start if leaving had not cancelled it.
  wait(5000);
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_TRUE(isAtMenu());
}

TEST_F(PracticeBaseTest, EveryFrameComesOnceAndEachOfTwoPromptsTwice) {
  play(3, 1);
  std::vector<int> frames;
  std::map<std::string, int> prompts;
  for (int round = 0; round < 4; ++round) {
    frames.push_back(get<Clip>("practiceA/mc").frame());
    ++prompts[text("tip_txt")];
    tapWhenReady("btn1");
    wait(feedbackTime);
  }
  EXPECT_THAT(frames, UnorderedElementsAre(1, 2, 3, 4));
  EXPECT_THAT(prompts, ElementsAre(Pair(_, 2), Pair(_, 2)));
  // The same button is pressed in all four rounds and is right in two of them, which gives half of
  // 100.
  EXPECT_EQ(text("TextScore"), "50");
}

}  // namespace
