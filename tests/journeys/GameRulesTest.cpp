/*
 * Checks what is particular to each of the seven games: which answers count, when a clock rests,
 * and what a pause, the background or the end of a game does to things in motion. The choice of
 * operators in game 1 is tested directly as a function; the other tests play through a GamePlayer.
 * Their order of steps matters: positions, frames and clock values are noted before an event and
 * compared after it, and timesHeard() counts from the last reading of heard(), which it empties in
 * turn.
 */
#include "app/module_Math/gameModule/Game1UI.h"
#include "support/GameJourney.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(GameOperators, EveryOneThatMakesTheEquationTrueCounts) {
  const auto right = [](std::vector<double> numbers, const char* sign) {
    return app::module_Math::gameModule::Game1UI::rightButtonsOf({std::move(numbers), {sign}});
  };
  // The numbers are two operands and the result. 2 × 2 and 2 + 2 both make 4, so both buttons are
  // right: cheng_btn is ×, chu_btn ÷, jia_btn + and jian_btn -.
  EXPECT_THAT(right({2, 2, 4}, "×"), ElementsAre("cheng_btn", "jia_btn"));
  EXPECT_THAT(right({4, 2, 2}, "÷"), ElementsAre("chu_btn", "jian_btn"));
  EXPECT_THAT(right({3, 1, 3}, "×"), ElementsAre("cheng_btn", "chu_btn"));
  // 0 ÷ 0 does not count as 0, so chu_btn is missing.
  EXPECT_THAT(right({0, 0, 0}, "×"), ElementsAre("cheng_btn", "jia_btn", "jian_btn"));
  EXPECT_THAT(right({5, 2, 3}, "-"), ElementsAre("jian_btn"));
  EXPECT_THAT(right({3, 2, 1}, "-"), ElementsAre("jian_btn")) << "3 ÷ 2 is not 1";
}

class GameRules : public GameJourney {
 protected:
  int timesHeard(std::string_view file) {
    return static_cast<int>(std::ranges::count_if(
        heard(), [&](const std::string& path) { return path.ends_with(file); }));
  }
  // Eight blocks to a row: index 10 is row 1, column 2, so k12_mc.
  Clip& block(int index) { return get<Clip>(concat('k', index / 8, index % 8, "_mc")); }
};

TEST_F(GameRules, Game1sClockRestsOnlyAfterARightAnswerAndItsLastEquationStays) {
  GamePlayer player = begin(1);
  player.answer();
  wait(1200);
  EXPECT_EQ(player.number("djs_txt"), 60);
  player.answer(wrongly);
  // The four taps try each operator, the right one included, yet the score stays at 1 and the
  // clock has run on to 59.
  tap("jia_btn");
  tap("jian_btn");
  tap("cheng_btn");
  tap("chu_btn");
  wait(1200);
  EXPECT_EQ(player.number("djs_txt"), 59);
  EXPECT_EQ(player.number("scores_txt"), 1) << "there is no second try";

  // Answers in the last second, so the game ends with the feedback on this equation still showing.
  waitUntil([&] { return player.number("djs_txt") == 1; }, 60'000);
  player.answer(wrongly);
  wait(4000);
  EXPECT_TRUE(player.isOver());
  EXPECT_NE(get<Clip>("fh_mc").frame(), 1);
}

TEST_F(GameRules, Game2sButtonsAreSilentAndEveryOtherClickIsAShot) {
  constexpr Point emptySky{640, 160};
  GamePlayer player = begin(2);
  EXPECT_EQ(stage().cursor(), Cursor::Hidden);
  for (const char* button : {"horn", "exit_btn", "zttc_mc/return_btn"}) {
    player.tap(button);
  }
  EXPECT_EQ(timesHeard("gun.mp3"), 0);
  tapAt(emptySky);
  EXPECT_EQ(timesHeard("gun.mp3"), 1);
  EXPECT_EQ(get("gun_mc").position(), emptySky);

  int misses = 0;
  for (; !player.isOver(); ++misses) {
    player.answer(wrongly);
  }
  EXPECT_EQ(misses, 4);
  EXPECT_EQ(timesHeard("gun.mp3"), misses);
  EXPECT_NE(stage().cursor(), Cursor::Hidden);
}

TEST_F(GameRules, Game2sPreyDifferInNumberAndCourse) {
  GamePlayer player = begin(2, "chu");
  for (int round = 0; round < 20; ++round) {
    wait(100);
    // Sets merge equal entries, so two prey sharing a number or a place would leave fewer than
    // six. Twenty games are looked at, as a single layout could differ by luck.
    std::set<int> numbers;
    std::set<std::pair<double, double>> places;
    for (const Container* prey : player.all("prey")) {
      numbers.insert(parseInteger(prey->text("wb_txt").text()).value());
      places.emplace(prey->x(), prey->y());
    }
    EXPECT_EQ(numbers.size(), 6);
    EXPECT_GE(*numbers.begin(), 0);
    EXPECT_EQ(places.size(), 6);
    while (!player.isOver()) {
      player.answer(wrongly);
    }
    player.tap("gameOver_mc/return_btn");
  }
}

TEST_F(GameRules, PreyAndBubblesKeepToTheBoardOnAnyStage) {
  for (const Size size : {Size{1920, 1080}, Size{800, 480}}) {
    resize(size);
    for (const auto& [game, cast] : {std::pair{2, "prey"}, {7, "bubble"}}) {
      closeAll();
      GamePlayer player = begin(game);
      Rect reached;
      for (int look = 0; look < 120; ++look) {
        wait(100);
        for (const Container* member : player.all(cast)) {
          reached = reached.united(member->bounds());
        }
      }
      EXPECT_TRUE(Rect(0, game == 7 ? -400 : 0, 1280, game == 7 ? 1140 : 800).contains(reached));
      // Guards the check above against prey or bubbles that hardly show: within 12 seconds their
      // bounds must get past x 800.
      EXPECT_GT(reached.right(), 800) << cast;
    }
  }
}

TEST_F(GameRules, Game3AddsAnItemForEachRightSumAndLimitsWhatIsTyped) {
  GamePlayer player = begin(3);
  // After 10000 the key 1 would make 100001 and is refused; the 0 after it makes 100000, which is
  // accepted.
  for (const char* key : {"n1_btn", "n0_btn", "n0_btn", "n0_btn", "n0_btn", "n1_btn", "n0_btn"}) {
    tap(key);
  }
  EXPECT_EQ(text("xs_txt"), "100000");
  tap("cancel_btn");
  const auto labels = [&] { return get<Clip>("w1_mc").label() + " " + get<Clip>("w2_mc").label(); };
  const std::string before = labels();
  player.answer(wrongly);
  EXPECT_EQ(labels(), before);
  // The question starts with two items and grows by one for each right sum up to six; the fifth
  // right sum adds none.
  for (const int items : {2, 3, 4, 5, 6, 6}) {
    EXPECT_TRUE(sees(concat('w', items, "_mc")));
    EXPECT_FALSE(sees(concat('w', items + 1, "_mc")));
    player.answer();
  }
}

TEST_F(GameRules, Game4SendsAStrayTileHomeAndFinishesItsFeedbackAfterAPause) {
  GamePlayer player = begin(4, "jian");
  const Point home = get("s3_mc").position();
  const int depth = player.board().indexOf(get("s3_mc"));
  // Let go where no target is, the tile returns to its place and depth, and dc_mc on frame 1 shows
  // that no answer was judged.
  drag(home, {640, 200});
  EXPECT_EQ(get("s3_mc").position(), home);
  EXPECT_EQ(player.board().indexOf(get("s3_mc")), depth);
  EXPECT_EQ(get<Clip>("dc_mc").frame(), 1);

  player.answer(wrongly);
  player.tap("exit_btn");
  wait(3000);
  EXPECT_FALSE(sees("num1_mc"));
  EXPECT_EQ(text("wb_txt"), "答错了");
  player.tap("zttc_mc/return_btn");
  EXPECT_NE(get<Clip>("dc_mc").frame(), 1);
  EXPECT_EQ(player.answer(), 10);
  EXPECT_EQ(player.number("scores_txt"), 10);

  wait(2000);
  // Held and never released: the end of the game has to let go of the tile, or the later move
  // would carry it along.
  press(home);
  move({640, 200});
  player.waitForEnd();
  move({100, 100});
  EXPECT_EQ(get("s3_mc").position(), home) << "the end of the game ends a drag";
}

TEST_F(GameRules, Game5TakesSelectionsBackAndEndsWithItsLastBlock) {
  constexpr int selected = 4;
  GamePlayer player = begin(5);
  // Finds the first block below the target, so that selecting it alone can neither meet nor pass
  // the target.
  const auto smallBlock = [&]() -> Clip& {
    int index = 0;
    while (parseInteger(block(index).text("num_txt").text()) >= player.number("num_txt")) {
      ++index;
    }
    return block(index);
  };
  Clip& picked = smallBlock();
  tap(picked);
  EXPECT_EQ(picked.frame(), selected);
  tap(picked);
  EXPECT_LT(picked.frame(), selected);
  tap(picked);
  player.waitForEnd();

  // Neither the selection that time has cut short nor one that passes the target is left over.
  player.tap("gameOver_mc/return_btn");
  player.answer(wrongly);
  const Millis start = runtime().loop.now();
  int score = 0;
  while (!player.isOver()) {
    EXPECT_LE(player.number("num_txt"), 40);
    score += player.answer();
  }
  // No time has passed in the loop, so the game ended because its blocks ran out, not because of
  // its clock.
  EXPECT_EQ(runtime().loop.now(), start);
  EXPECT_EQ(text("fs_txt"), concat(score));
}

TEST_F(GameRules, Game5sTickComesBackFromTheBackgroundOnlyWhileItsTimeRuns) {
  GamePlayer player = begin(5);
  for (const bool running : {true, false}) {
    if (!running) {
      player.tap("exit_btn");
    }
    heard();
    background();
    foreground();
    EXPECT_EQ(timesHeard("game5/time.mp3"), running ? 1 : 0);
  }
}

TEST_F(GameRules, Game6RestsAfterALandingAndItsFadeSparesTheNextGame) {
  GamePlayer player = begin(6, "chu");
  player.answer();
  const int seconds = player.number("djs_txt");
  const Point landed = get("answer_txt").position();
  key(keys::left);
  key(keys::right);
  wait(1500);
  EXPECT_EQ(player.number("djs_txt"), seconds);
  EXPECT_EQ(get("answer_txt").position(), landed);
  EXPECT_EQ(get("answer_txt").alpha(), 0);

  while (!player.isOver()) {
    player.answer(wrongly);
  }
  player.tap("gameOver_mc/return_btn");
  const std::string question = text("boy1_mc/pz_mc/tm_txt");
  wait(2500);
  // A fade carried over from the ended game would leave alpha below 1 here, or could bring on
  // another question.
  EXPECT_EQ(get("answer_txt").alpha(), 1);
  EXPECT_EQ(text("boy1_mc/pz_mc/tm_txt"), question);
  EXPECT_NEAR(get("answer_txt").y(), 150, 3);
}

TEST_F(GameRules, Game7sBubblesMoveOnlyWhileWholeAndInPlay) {
  GamePlayer player = begin(7, "cheng");
  const auto heights = [&](std::string_view label) {
    std::vector<double> found;
    for (const Container* bubble : player.all("bubble")) {
      if (bubble->children().front()->as<Clip>()->label() == label) {
        found.push_back(bubble->y());
      }
    }
    return found;
  };
  player.answer();
  const auto bursting = heights("burst");
  ASSERT_THAT(bursting, testing::Not(IsEmpty()));
  player.tap("exit_btn");
  player.tap("zttc_mc/return_btn");
  wait(300);
  EXPECT_EQ(heights("burst"), bursting);

  player.tap("exit_btn");
  wait(1000);
  const auto paused = heights("");
  EXPECT_EQ(paused.size(), 10);
  wait(60'000);
  EXPECT_EQ(heights(""), paused);
  // Paused, the bubbles keep their heights for a minute but are hidden: all() still finds them,
  // sees() does not.
  EXPECT_FALSE(sees("bubble"));
  player.tap("zttc_mc/return_btn");

  heard();
  player.waitForEnd();
  wait(20'000);
  // Counted 20 seconds after the end: a bubble still at work then could push the count above five.
  EXPECT_EQ(timesHeard("wrong.mp3"), 5);
  EXPECT_THAT(player.all("bubble"), IsEmpty());
}

}  // namespace
