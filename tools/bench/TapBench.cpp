// From a tap to the first painted frame of the screen that it opens. The work is timed in real
// milliseconds; the screens' own entrance, which runs on the application's clock, is given apart.
#include <chrono>
#include <cstdio>

#include "bench/Bench.h"
#include "platform/base/Text.h"

namespace bench {
namespace {

// `work` and `entrance` gain one entry for each timed tap, while `instructions` stays empty until
// the whole piece has run and its line of counts is fetched.
struct Tap {
  std::vector<double> work;
  std::vector<double> instructions;
  std::vector<Millis> entrance;
};

/// Taps `button`, then paints frame after frame until `opened` can be reached by a finger.
void time(Run& run, FrameBuffer& buffer, Tap& tap, const std::string& button,
          const std::string& opened) {
  using Clock = std::chrono::steady_clock;
  Driver& driver = run.driver;
  Loop& loop = driver.runtime().loop;
  // Painted before the clock starts, so that changes left over from the step before are not
  // charged to this tap.
  buffer.paint(driver.stage());
  const Millis tappedAt = loop.now();
  // The counter begins before the clock and ends after it, which keeps the cost of switching it
  // out of the measured time.
  run.instructions.begin();
  const auto start = Clock::now();
  driver.tap(button);
  for (int frame = 0;; ++frame) {
    const auto found = driver.findAll(opened);
    // Tested before the paint below, so the frame that ends the loop is one painted with `opened`
    // already within reach.
    const bool isOpen = !found.empty() && driver.reach(*found.back());
    buffer.paint(driver.stage());
    if (isOpen) {
      break;
    }
    if (frame == 10 * framesPerSecond) {
      throw DriveError(concat(opened, " did not open within 10 s of tapping ", button));
    }
    // Moves the application's clock by one frame. At 60 frames a second the step is 16 ms, so a
    // screen reached after 13 steps has an entrance of 208 ms.
    loop.advanceTo(loop.now() + 1000 / framesPerSecond);
  }
  const auto end = Clock::now();
  run.instructions.end();
  tap.work.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  tap.entrance.push_back(loop.now() - tappedAt);
}

void print(const std::string& what, Tap& tap) {
  const Figures figures(tap.work, tap.instructions);
  std::ranges::sort(tap.entrance);
  // The list must not be empty, or size() - 1 would wrap round. With 80 entries the index is 79 *
  // 95 / 100 = 75, the 76th smallest.
  const Millis entrance = tap.entrance[(tap.entrance.size() - 1) * 95 / 100];
  std::printf("%-46s median %6.2f ms%s  95%% %6.2f ms%s  entrance %4lld ms\n", what.c_str(),
              figures.time(50), figures.instructions(50).c_str(), figures.time(95),
              figures.instructions(95).c_str(), static_cast<long long>(entrance));
}

const Measurement taps("taps", [](Run& run) {
  constexpr int rounds = 40;
  Driver& driver = run.driver;
  driver.login(50, 2);
  driver.wait(2000);
  FrameBuffer buffer;
  Tap all;
  const auto measure = [&](const std::string& what, const std::string& button,
                           const std::string& opened, const std::string& back,
                           const std::string& home) {
    Tap tap;
    for (int round = 0; round < rounds; ++round) {
      time(run, buffer, tap, button, opened);
      // The way back is timed into the same list, so 40 rounds give 80 entries. It must end where
      // the next round starts, with `button` within reach.
      time(run, buffer, tap, back, home);
    }
    tap.instructions = run.instructions.line(what);
    all.work.insert(all.work.end(), tap.work.begin(), tap.work.end());
    all.instructions.insert(all.instructions.end(), tap.instructions.begin(),
                            tap.instructions.end());
    all.entrance.insert(all.entrance.end(), tap.entrance.begin(), tap.entrance.end());
    print(what, tap);
  };
  measure("tap: menu to level card and back", "Btn_task", "TaskMathUI/Btn_Close",
          "TaskMathUI/Btn_Close", "Btn_task");
  measure("tap: menu to rewards and back", "Btn_achieve", "AchieveUI/Btn_Close",
          "AchieveUI/Btn_Close", "Btn_task");
  // The third piece starts inside the rewards screen, so this opening is left untimed and given a
  // second to finish.
  driver.tap("Btn_achieve");
  driver.wait(1000);
  measure("tap: rewards, next page and back", "AchieveUI/Btn_Next", "AchieveUI/Btn_Last",
          "AchieveUI/Btn_Last", "AchieveUI/Btn_Next");
  driver.tap("AchieveUI/Btn_Close");
  print("tap: all of the above", all);
});

}  // namespace
}  // namespace bench
