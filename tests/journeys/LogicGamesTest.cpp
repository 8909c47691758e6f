/*
 * Plays the logic games through their screens and checks puzzles, score, time and movement.
 * LogicPlayer brings the journey into a given game and level and gives right or wrong answers,
 * while the tests read the labels and positions in between. One parameterised test plays nine
 * pairs of game and level to the end, twice each. The others check single rules: the ways out,
 * wrong answers, shadows in flight, rolling things and tangram pieces that snap into place.
 */
#include <set>

#include "app/com/conf/GlobalConfig_Math.h"
#include "drive/LogicPlayer.h"
#include "support/Journey.h"

namespace {

using namespace platform;
using drive::LogicPlayer;

class LogicGames : public support::Journey {};
class LogicLevel : public LogicGames, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LogicLevel, ShowsEveryPuzzleOnceAndPlaysToAHundredAndAgain) {
  LogicPlayer player(*this, GetParam().first, GetParam().second);
  // The first pass ends with a new game, which must start again from zero points and zero time;
  // the second ends with the exit, which leads back to the choice of levels.
  for (const char* choice : {"playAgain_btn", "exit_btn"}) {
    EXPECT_EQ(text("score_txt"), "0分");
    EXPECT_EQ(text("time_txt"), "00:00:00");
    const Millis start = Loop::current().now();
    std::set<int> puzzles;
    for (int round = 1; round <= player.rounds(); ++round) {
      puzzles.insert(player.puzzle());
      player.answerRight();
      player.waitForNext();
      // Whole-number division drops the rest, so a game of three rounds would show 33, 66 and 100.
      EXPECT_EQ(text("score_txt"), concat(round * 100 / player.rounds()));
    }
    // A set keeps each puzzle once, so a repeated puzzle would make it smaller than the number of
    // rounds.
    EXPECT_EQ(std::ssize(puzzles), player.rounds());
    // Reads only the seconds after "00:00:", so the comparison holds while a pass takes less than
    // a minute.
    EXPECT_NEAR(std::stoi(text("time_txt").substr(6)), (Loop::current().now() - start) / 1000, 1);
    tap(choice);
  }
  tapWhenReady("level1_btn");
}

INSTANTIATE_TEST_SUITE_P(
    LogicGames, LogicLevel,
    testing::ValuesIn(std::vector<std::pair<int, int>>{
        {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {4, 2}}));

TEST_F(LogicGames, EachWayOutLeadsOneScreenBack) {
  login(1, 4);
  tapWhenReady("Brn_LogicalExercises");
  tapWhenReady("logicGame2_btn");
  tapWhenReady("level2_btn");
  waitFor("rightBtn");
  for (const char* next : {"level2_btn", "logicGame2_btn", "Brn_LogicalExercises"}) {
    // The next screen's button must be out of sight before the tap, or finding it afterwards would
    // not show that the exit led there.
    EXPECT_FALSE(sees(next));
    tapWhenReady("exit_btn");
    waitFor(next);
  }
  EXPECT_FALSE(app::GlobalConfig_Math().ifCourse);
}

TEST_F(LogicGames, AWrongAnswerEndsTheRoundWithoutPoints) {
  for (const int game : {1, 2, 4}) {
    LogicPlayer player(*this, game, 1);
    const int puzzle = player.puzzle();
    player.answerWrong();
    player.waitForNext();
    EXPECT_NE(player.puzzle(), puzzle);
    EXPECT_EQ(text("score_txt"), "0分");
  }
}

TEST_F(LogicGames, AShadowChoiceFliesToTheTargetWhereOnlyTheRightOneStays) {
  LogicPlayer player(*this, LogicPlayer::shadows, 2);
  const auto distance = [this](const char* choice) {
    // Both origins are converted to stage coordinates, so the distance does not depend on the
    // containers the two objects lie in.
    return (get(choice).toStage({}) - get("destMC").toStage({})).length();
  };
  const double away = distance("wrongMC1");
  tap("wrongMC1");
  // Stops in the middle of the flight, when the choice has come nearer but the round has not
  // ended.
  wait(150);
  EXPECT_LT(distance("wrongMC1"), away);
  EXPECT_EQ(get<Clip>("destMC").frame(), 1);
  player.waitForNext();

  tap("rightMC");
  waitUntil([this] { return !sees("rightMC"); });
  EXPECT_EQ(get<Clip>("destMC").frame(), 2);
}

TEST_F(LogicGames, RollingThingsStayInTheirFrameOnAStretchedStage) {
  resize({1920, 1080});
  const LogicPlayer player(*this, 2, 2);
  const Rect frame = get("kuang_mc").stageBounds();
  Rect visited;
  // 400 steps of 34 ms follow the things for 13.6 seconds, and visited grows to the area they have
  // touched.
  for (int step = 0; step < 400; ++step) {
    wait(34);
    for (const auto& object : get<Clip>("objs_mc").children()) {
      visited = visited.united(object->stageBounds());
    }
  }
  EXPECT_TRUE(frame.grown(1).contains(visited));
  // The first check keeps the things inside the frame, and this one makes them reach all four
  // sides. Each allows one unit of tolerance.
  EXPECT_TRUE(visited.grown(1).contains(frame));
}

TEST_F(LogicGames, ATangramPieceCountsOnlyWhileItSitsOnItsOutline) {
  LogicPlayer player(*this, LogicPlayer::tangram, 1);
  // The stage scales the container, so distances in the game's own units are multiplied by this
  // before they are used on the stage.
  const double unit = get("container").scaleX();
  const auto offOutline = [&] {
    return (player.piece(1).toStage({}) - player.outline(1)).length();
  };
  // A piece 11 units off stays where it was dropped. One that is 9 off on both axes snaps to its
  // outline, although it is 12.7 away in a straight line, so each axis is judged by itself.
  player.carry(1, player.outline(1) + Point{11 * unit, 0});
  EXPECT_NEAR(offOutline(), 11 * unit, 0.1);
  player.carry(1, player.outline(1) + Point{9 * unit, -9 * unit});
  EXPECT_NEAR(offOutline(), 0, 0.1);
  // Piece 1 has already sat on its outline. Carried away again it no longer counts, so the six
  // others bring no points.
  player.carry(1, {100, 500});
  for (int number = 2; number <= 7; ++number) {
    player.carry(number, player.outline(number));
  }
  EXPECT_EQ(text("score_txt"), "0分");

  // By mouse, the piece follows between the clicks.
  const Point grip = player.piece(1).toStage({});
  press(grip);
  // Press and release on one spot make a click, which leaves the piece hanging on the pointer
  // until the click of tapAt() puts it down.
  release(grip);
  move(player.outline(1));
  EXPECT_NEAR(offOutline(), 0, 0.1);
  tapAt(player.outline(1));
  EXPECT_EQ(text("score_txt"), "20");
}

}  // namespace
