// What the later courses' own round logics do beyond judging an answer.
#include "support/Journey.h"

namespace support {
namespace {

class PracticeDetails : public Journey {
 protected:
  void start(int course, int stage) {
    login(course, 4);
    play(course, stage);
    waitFor("tip_txt");
  }
  void awaitNextRound() {
    // The exit button coming within reach again is taken as the sign that feedback is over and the
    // next round accepts taps.
    waitUntil([this] { return reach(get("exit_btn")).has_value(); });
  }
  int frameOf(const std::string& path) { return get<Clip>(path).frame(); }
};

TEST_F(PracticeDetails, TheGemsBoxOpensOnlyForARightAnswer) {
  start(27, 1);
  tap("mc/wrongBtn");
  wait(1000);
  // Frame 1 is the closed box; any later frame means that it has begun to open.
  EXPECT_EQ(frameOf("bh"), 1);
  awaitNextRound();
  tap("rightBtn");
  wait(1000);
  EXPECT_GT(frameOf("bh"), 1);
  awaitNextRound();
  EXPECT_EQ(frameOf("bh"), 1);
}

TEST_F(PracticeDetails, ThePressedRoomOpensEvenWhenItIsWrong) {
  start(44, 1);
  // The name is noted before the tap, because a new round may put wrongBtn into another room and
  // the check at the end is about this one.
  const std::string room = get("wrongBtn").parent()->name();
  tap("wrongBtn");
  wait(1000);
  EXPECT_GT(frameOf(room), 1);
  EXPECT_EQ(get("rightBtn").parent()->as<Clip>()->frame(), 1);
  awaitNextRound();
  EXPECT_EQ(frameOf(room), 1);
}

TEST_F(PracticeDetails, AWrongRoutePlaysItsFeedbackOnTheAskedOne) {
  start(45, 2);
  const std::string file = heard().back();
  // The prompt's file name carries the route, counted from 1, after its last underscore, while the
  // clips count from 0: _3 gives 2.
  const int asked = file.at(file.rfind('_') + 1) - '1';
  // The next route, wrapping from 3 to 0, is sure to differ from the asked one.
  const int pressed = (asked + 1) % 4;
  tap(concat("btn", pressed));
  EXPECT_EQ(get<Clip>(concat("effect", asked)).label(), "wrong");
  EXPECT_EQ(get<Clip>(concat("effect", pressed)).label(), "normal");
}

TEST_F(PracticeDetails, TheTillHoldsOneDigitAndStartsEachRoundAtZero) {
  start(34, 3);
  // A digit replaces the one shown, so 3 followed by 5 reads 5 and not 35.
  for (const auto& [key, shown] :
       {std::pair{"btn3", "3"}, {"btn5", "5"}, {"quxiao", "0"}, {"btn1", "1"}}) {
    tap(key);
    EXPECT_EQ(text("xs_txt"), shown) << key;
  }
  tap("queding");
  EXPECT_EQ(get<Clip>("effect").label(), "wrong");
  awaitNextRound();
  EXPECT_EQ(text("xs_txt"), "0");
}

}  // namespace
}  // namespace support
