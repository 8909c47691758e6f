// What the early courses' own round logics do beyond judging an answer.
#include "app/com/conf/GlobalConfig.h"
#include "app/loaderItems/DecryptItem.h"
#include "platform/movie/Archive.h"
#include "support/Journey.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Opens single practices and reads their clips by path. The tests take a reachable exit button as
// the sign that a round accepts answers, and a frame above 1 as the sign that a clip has been set
// off.
class EarlyPractices : public Journey {
 protected:
  void start(int course, int stage) {
    play(course, stage);
    waitFor("mascot");
  }
  bool canReach(const std::string& path) { return sees(path) && reach(get(path)).has_value(); }
  void awaitInput() {
    waitUntil([this] { return canReach("exit_btn"); });
  }
  int frameOf(const std::string& path) { return get<Clip>(path).frame(); }
  /// Of the clips `prefix` + 1 to `count`, those that stand on a frame other than their first.
  std::vector<std::string> moved(const char* prefix, int count, const char* child = "") {
    std::vector<std::string> names;
    // Frames count from 1. The child is used for the look but left out of the name: with sz2/kuang
    // on frame 2, the list holds "sz2".
    for (int number = 1; number <= count; ++number) {
      if (frameOf(concat(prefix, number, child)) > 1) {
        names.push_back(concat(prefix, number));
      }
    }
    return names;
  }
  // Turns the file name of the last sound into its number, so a path ending in /mp3/7.mp3 gives 7.
  // Needs a sound since the last reading of heard(), and a numeric name.
  int numberHeard() { return std::stoi(FilePath(heard().back()).stem()); }
  /// From now on, the movie whose address ends so comes without that child.
  void lacking(std::string movie, std::string child) {
    // Captures by copy, since the lambda runs after this method has returned. It fills the one
    // tamper slot, so a second call replaces the first.
    tamper = [=](const Request& request, Response& response) {
      if (request.address.ends_with(movie) && response.succeeded()) {
        const auto plain = app::loaderItems::DecryptItem::unprotect(std::move(response.body),
                                                                    app::GlobalConfig().movieMask);
        Archive entries = readArchive(plain.value());
        std::string& scene = entries.at("movie.xml");
        // The quotes keep m7 from matching a longer name such as m70. What goes is the single tag
        // around the name, from its '<' to the next '>', so the child must be written as one tag
        // without content.
        const auto found = scene.find(concat("name=\"", child, '"'));
        const auto start = scene.rfind('<', found);
        scene.erase(start, scene.find('>', found) + 1 - start);
        response.body = writeArchive(entries);
      }
      return 0;
    };
  }
};

TEST_F(EarlyPractices, NumbersAreSpokenAfterThePromptOnceEachAndAgainOnRequest) {
  start(2, 2);
  wait(2000);
  EXPECT_FALSE(canReach("exit_btn"));
  EXPECT_THAT(heard(), ElementsAre(EndsWith("/course2/tip2.mp3")));

  std::vector<int> asked;
  for (int round = 1; round <= 5; ++round) {
    awaitInput();
    const int number = asked.emplace_back(numberHeard());
    tap("listenAgain_btn");
    EXPECT_THAT(heard(), ElementsAre(EndsWith(concat("/mp3/", number, ".mp3"))));
    wait(5000);  // Listening must not run on into the feedback and end the round.
    EXPECT_THAT(heard(), IsEmpty());

    const bool isRight = round % 2 == 0;
    // Right on rounds 2 and 4. Otherwise it taps the next stone in the ring from 6 to 10: 6 gives
    // 7, and 10 gives 10 % 5 + 6 = 6, so never the number asked.
    tap(concat('s', isRight ? number : number % 5 + 6));
    wait(500);
    EXPECT_EQ(frameOf(concat('m', number)) > 1, isRight);
  }
  EXPECT_THAT(asked, UnorderedElementsAre(6, 7, 8, 9, 10));
}

TEST_F(EarlyPractices, AMovieThatLacksAStoneStillPlaysEveryRound) {
  lacking("course2/practiceB.movie", "m7");
  start(2, 2);
  EXPECT_FALSE(sees("m7"));
  for (int round = 1; round <= 5; ++round) {
    awaitInput();
    const int number = numberHeard();
    tap(concat('s', number));
    wait(500);
    if (number != 7) {
      EXPECT_GT(frameOf(concat('m', number)), 1);
    }
  }
  waitFor("GameSuccessUI");
  EXPECT_THAT(problems(), ElementsAre(testing::HasSubstr(R"(has no clip "m7")")));
}

TEST_F(EarlyPractices, AMovieThatLacksAScenePlaysFiveRoundsOfTheOthers) {
  lacking("course1/practiceA.movie", "effect3");
  start(1, 1);
  std::vector<int> shown;
  for (int round = 1; round <= 5; ++round) {
    awaitInput();
    int count = 1;
    // Finds the scene in view by trying effect1 to effect5. With none in sight count ends at 6,
    // and the assertion stops the test before it taps a button for it.
    while (count <= 5 && !sees(concat("effect", count))) {
      ++count;
    }
    ASSERT_LE(count, 5);
    shown.push_back(count);
    tap(concat('s', count));
    wait(4000);
  }
  waitFor("GameSuccessUI");
  EXPECT_THAT(shown, testing::Not(testing::Contains(3)));
  EXPECT_THAT(problems(), ElementsAre(testing::HasSubstr(R"(has no clip "effect3")")));
}

TEST_F(EarlyPractices, AnInterruptedOrMissingOpeningPromptCountsAsFinished) {
  start(1, 2);
  background();
  foreground();
  wait(100);
  EXPECT_TRUE(canReach("exit_btn"));
  EXPECT_TRUE(canReach("s1"));

  // With its file failing, the same prompt that still blocks input after two seconds in the first
  // test holds nothing up after one.
  fail("tip2.mp3");
  start(2, 2);
  wait(1000);
  EXPECT_TRUE(canReach("s6"));
}

TEST_F(EarlyPractices, ASecondCardMovesTheSelectionAndAPairedPictureStaysOut) {
  start(1, 3);
  awaitInput();
  tap("s1");
  tap("s2");
  EXPECT_THAT(moved("sz", 5, "/kuang"), ElementsAre("sz2"));

  int partner = 1;
  // The matching picture stands on the same frame as the card: if tp4 shows the frame of sz2,
  // partner becomes 4 and t4 is tapped.
  while (frameOf(concat("tp", partner)) != frameOf("sz2")) {
    ++partner;
  }
  const std::string picture = concat('t', partner);
  tap(picture);
  EXPECT_THAT(moved("tp", 5, "/gouzi"), ElementsAre(concat("tp", partner)));
  awaitInput();
  EXPECT_THAT(moved("sz", 5, "/kuang"), IsEmpty());
  EXPECT_THAT(moved("tp", 5, "/kuang"), IsEmpty());
  EXPECT_FALSE(canReach(picture));
}

TEST_F(EarlyPractices, NothingIsAskedWhileTheFoodFalls) {
  start(5, 2);
  for (int round = 1; round <= 4; ++round) {
    waitUntil([this] { return !sees("tip_txt"); });
    heard();
    wait(2000);
    EXPECT_FALSE(sees("exit_btn") || canReach("btn1") || canReach("btn2"));
    EXPECT_THAT(heard(), IsEmpty());
    awaitInput();
    // The ant is to run to the side of the food that is asked for.
    const char* answer = contains(text("tip_txt"), "许多") ? "btn1" : "btn2";
    // The side comes from where the answer's button stands: an x below 760 on the stage means
    // left.
    EXPECT_EQ(get<Clip>("effects").label(), reach(get(answer))->x < 760 ? "left" : "right");
    tap(answer);
  }
}

TEST_F(EarlyPractices, TheBlackboardAndTheLightFinishBeforeEveryAnswer) {
  for (const auto& [course, stage, button, clip] :
       {std::tuple{6, 1, "wrongBtn", "blackboard"}, {9, 2, "bai_btn", "light"}}) {
    start(course, stage);
    for (int round = 1; round <= 2; ++round) {
      // Waits for the start first; a clip that has not begun yet would pass the wait for its end
      // at once.
      waitUntil([&] { return get<Clip>(clip).isPlaying(); });
      wait(500);
      EXPECT_FALSE(canReach(button)) << clip;
      waitUntil([&] { return !get<Clip>(clip).isPlaying(); });
      tap(button);
    }
  }
}

TEST_F(EarlyPractices, AMoleComesUpInEachRowAndOnlyTheRowCounts) {
  start(12, 3);
  awaitInput();
  const std::vector<std::string> moles = moved("mc", 6);
  // Comparing as text works because the numbers have one digit: one mole among mc1 to mc3, one
  // among mc4 to mc6.
  ASSERT_THAT(moles, ElementsAre(testing::Le("mc3"), testing::Ge("mc4")));

  const int first = contains(text("tip_txt"), "前面") ? 1 : 4;
  // Picks a hole without a mole in the row asked for: the row's first if it rests on frame 1, else
  // the second, which is empty because the row has one mole. Tapping it must still count as right.
  const std::string empty = concat("mc", frameOf(concat("mc", first)) == 1 ? first : first + 1);
  tap(empty + "/btn");
  EXPECT_EQ(get<Clip>("effect").label(), "right");
  EXPECT_EQ(get<Clip>(empty).label(), "animation");
}

TEST_F(EarlyPractices, OnlyARightAnswerShowsTheRewardOfItsScene) {
  for (const auto& [course, stage, reward] : {std::tuple{6, 2, "mc/mc"},
                                              {6, 3, "sw"},
                                              {8, 2, "mc/mc"},
                                              {16, 1, "show_mc"},
                                              {20, 2, "mc/mc"}}) {
    SCOPED_TRACE(course);
    start(course, stage);
    for (const bool isRight : {false, true}) {
      tapWhenReady(isRight ? "rightBtn" : "wrongBtn");
      wait(500);
      EXPECT_EQ(frameOf(reward) > 1, isRight);
      awaitInput();
      EXPECT_EQ(frameOf(reward), 1);
    }
  }
}

TEST_F(EarlyPractices, TheMarkAppearsOnThePressedChoiceAndTheMascotJoinsIn) {
  // A feedback clip at the top, one in the scene, and one for each choice.
  for (const auto& [course, stage] : {std::pair{7, 3}, {7, 1}, {16, 2}}) {
    SCOPED_TRACE(course);
    start(course, stage);
    awaitInput();
    const Point pressed = *reach(get("wrongBtn"));
    const Point other = *reach(get("rightBtn"));
    tap("wrongBtn");
    wait(500);
    EXPECT_EQ(get<Clip>("mascot").label(), "wrong");
    const Rect mark = get("mark").bounds();
    // The mark may sit beside the choice, so its bounds get 150 to spare around the press; the
    // other choice is tested against the bare bounds.
    EXPECT_TRUE(mark.grown(150).contains(pressed));
    EXPECT_FALSE(mark.contains(other));
    awaitInput();
    EXPECT_EQ(frameOf("mascot"), 1);
  }
}

}  // namespace
}  // namespace support
