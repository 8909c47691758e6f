/*
 * Plays random actions on the app with four seeds and checks that the counts of screens, objects,
 * timers and listeners at rest are the same after the play as before.
 */
#include <iostream>

#include "drive/RandomPlayer.h"
#include "support/Journey.h"

namespace support {
namespace {

/// A longer run: MATHLADDER_ROUGH_ACTIONS=25000, and MATHLADDER_ROUGH_SEED for other games.
int fromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return parseInteger(value ? value : "").value_or(otherwise);
}

class RoughHandling : public Journey, public testing::WithParamInterface<int> {};

TEST_P(RoughHandling, NeverCrashesLeaksOrStrandsTheChild) {
  const auto atRest = [this] {
    restart();
    closeAll();
    wait(5000);
    const drive::Stats alive = stats();
    return std::tuple(alive.screens, alive.objects, alive.timers, alive.listeners);
  };
  const auto before = atRest();
  {
    // The seeds are the base plus 1 to 4, so a base of 10 plays 11 to 14. The player's block ends
    // before the second count, so that what the player itself holds is gone by then.
    drive::RandomPlayer player(*this, fromEnvironment("MATHLADDER_ROUGH_SEED", 0) + GetParam());
    player.play(fromEnvironment("MATHLADDER_ROUGH_ACTIONS", 1000));
    EXPECT_GT(player.visits().size(), 4U);
    if (std::getenv("MATHLADDER_ROUGH_ACTIONS")) {
      for (const auto& [screen, actions] : player.visits()) {
        std::cout << "  " << screen << ": " << actions << '\n';
      }
    }
  }
  // Screens, display objects, timers and listeners alike.
  EXPECT_EQ(atRest(), before);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RoughHandling, testing::Range(1, 5));

}  // namespace
}  // namespace support
