// A new visitor climbs the whole ladder by taps.
#include <iostream>

#include "platform/ui/Controls.h"
#include "platform/ui/List.h"
#include "support/CourseJourney.h"
#include "support/PracticePlayer.h"

namespace support {
namespace {

class Ladder : public CourseJourney {
 protected:
  void skip(std::string_view movie) {
    waitFor(movie);
    wait(600);
    tapWhenReady("next_btn");
  }

  void passPractice(int level, int stage) {
    if (level <= 45) {
      // The namespace must be named: inside the class the plain name finds the inherited
      // playPractice(), which hides the free function.
      support::playPractice(*this, practiceOf(level, stage));
    } else if (level <= 98) {
      playPractice();
    } else {
      for (int round = 1; round <= 5; ++round) {
        // The right option is looked up anew in each round, after the feedback time has brought
        // the next pictures.
        tapWhenReady(concat("ap", stage, "/mc", rightPictureOption()));
        wait(feedbackTime);
      }
    }
    tapWhenReady("Btn_continue");
  }

  void passLevel(int level) {
    // The schedule counts passed levels, so it reads 0/101 before level 1 and 100/101 before the
    // last.
    ASSERT_EQ(text("TextSchedule"), concat(level - 1, "/101"));
    tapWhenReady("Btn_task");
    tapWhenReady("Btn_StartGame");
    skip("animation_mc");
    heard();
    skip("show_mc");
    for (int stage = 1; stage <= 3; ++stage) {
      ASSERT_NO_FATAL_FAILURE(passPractice(level, stage));
    }
    skip("animation_mc");
    tapWhenReady("Btn_Home");
    ASSERT_TRUE(isAtMenu());
    sent();
  }

  // Walks the 13 pages of the reward window and counts the cards that have a gift picture. Twelve
  // taps turn the pages and the thirteenth closes the window, which leaves the menu free for the
  // next tap.
  int unlockedRewards() {
    int unlocked = 0;
    tap("Btn_achieve");
    for (int page = 1; page <= 13; ++page) {
      const auto& cards = get<ui::List>("List_Card");
      for (int index = 0; index < cards.itemCount(); ++index) {
        unlocked += cards.itemAt(index)->child<ui::Image>("GiftPic").picture() != nullptr;
      }
      tap(page < 13 ? "AchieveUI/Btn_Next" : "AchieveUI/Btn_Close");
    }
    return unlocked;
  }
};

TEST_F(Ladder, ANewVisitorPassesAllLevelsAcrossRestartsAndEarnsEveryReward) {
  tap("Btn_Visition");
  tapWhenReady("Btn_Sure");
  skip("titlesAnimation");
  ASSERT_TRUE(isAtMenu());
  drive::Stats afterFirst{};
  for (int level = 1; level <= 101; ++level) {
    SCOPED_TRACE(level);
    ASSERT_NO_FATAL_FAILURE(passLevel(level));
    afterFirst = level == 1 ? stats() : afterFirst;
    // Back at the menu there must be just as many objects as after level 1, so a level that leaves
    // even one behind fails here. Level 1 is compared with itself.
    ASSERT_EQ(stats().objects, afterFirst.objects);
    // After these levels the saved login and the server's status alone must lead back to the menu,
    // where passLevel() checks the count of the next level.
    if (level == 2 || level == 45 || level == 80) {
      restart();
      ASSERT_TRUE(isAtMenu());
    }
  }
  std::cout << "resident after all levels: " << stats().residentMegabytes << " MB\n";
  EXPECT_EQ(unlockedRewards(), 101);
  tap("Btn_task");
  EXPECT_EQ(text("TaskOverUI/Text"), "小朋友，恭喜你完成了全部关卡！");
}

}  // namespace
}  // namespace support
