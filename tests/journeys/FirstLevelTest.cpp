// A child's first visit, by taps alone and with nothing skipped.
#include "app/com/conf/GlobalConfig_Math.h"
#include "platform/ui/Controls.h"
#include "support/Journey.h"
#include "support/PracticePlayer.h"

namespace support {
namespace {

using FirstLevel = Journey;

TEST_F(FirstLevel, LeadsANewVisitorFromTheStartScreenToItsReward) {
  // Upper bound for the waits on a film that plays out in full: four minutes.
  constexpr Millis film = 240'000;
  tap("Btn_Visition");
  tapWhenReady("Btn_Sure");
  waitFor("titlesAnimation");
  tapWhenReady("Btn_task", film);
  tapWhenReady("Btn_StartGame");
  waitFor("animationA");
  waitFor("teaching", film);
  waitFor("practiceA", film);

  // Drops the sounds heard during the films, so that the first practice starts with an empty list.
  heard();
  for (int stage = 1; stage <= 3; ++stage) {
    playPractice(*this, practiceOf(1, stage));
    tapWhenReady("Btn_continue");
  }
  waitFor("animationB");
  tapWhenReady("Btn_GetRewards", film);
  waitFor("LoadImg");
  // Seeing the control is not enough; the reward's picture itself must have come.
  EXPECT_TRUE(get<ui::Image>("LoadImg").picture());

  tapWhenReady("Btn_Close");
  tapWhenReady("Btn_Home");
  tapWhenReady("Btn_task");
  EXPECT_EQ(app::GlobalConfig_Math().currentGameLevel, 2) << "as the server has recorded it";
}

}  // namespace
}  // namespace support
