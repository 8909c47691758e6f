// From a tap to the first painted frame of the screen that it opens. The work is timed in real
// milliseconds; the screens' own entrance, which runs on the application's clock, is given apart.
#include <chrono>
#include <cstdio>

#include "bench/Bench.h"
#include "platform/base/Text.h"

namespace bench {
namespace {

struct Tap {
  std::vector<double> work;
  std::vector<Millis> entrance;
};

/// Taps `button`, then paints frame after frame until `opened` can be reached by a finger.
void time(Run& run, FrameBuffer& buffer, Tap& tap, const std::string& button,
          const std::string& opened) {
  using Clock = std::chrono::steady_clock;
  Driver& driver = run.driver;
  Loop& loop = driver.runtime().loop;
  buffer.paint(driver.stage());
  const Millis tappedAt = loop.now();
  const auto start = Clock::now();
  driver.tap(button);
  for (int frame = 0;; ++frame) {
    const auto found = driver.findAll(opened);
    const bool isOpen = !found.empty() && driver.reach(*found.back());
    buffer.paint(driver.stage());
    if (isOpen) {
      break;
    }
    if (frame == 10 * framesPerSecond) {
      throw DriveError(concat(opened, " did not open within 10 s of tapping ", button));
    }
    loop.advanceTo(loop.now() + 1000 / framesPerSecond);
  }
  tap.work.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  tap.entrance.push_back(loop.now() - tappedAt);
}

void print(const std::string& what, Tap& tap) {
  std::ranges::sort(tap.work);
  std::ranges::sort(tap.entrance);
  const auto at = [](const auto& values, int percent) {
    return values[(values.size() - 1) * percent / 100];
  };
  std::printf("%-46s median %6.2f ms  95%% %6.2f ms  entrance %4lld ms\n", what.c_str(),
              at(tap.work, 50), at(tap.work, 95), static_cast<long long>(at(tap.entrance, 95)));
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
      time(run, buffer, tap, back, home);
    }
    all.work.insert(all.work.end(), tap.work.begin(), tap.work.end());
    all.entrance.insert(all.entrance.end(), tap.entrance.begin(), tap.entrance.end());
    print(what, tap);
  };
  measure("tap: menu to level card and back", "Btn_task", "TaskMathUI/Btn_Close",
          "TaskMathUI/Btn_Close", "Btn_task");
  measure("tap: menu to rewards and back", "Btn_achieve", "AchieveUI/Btn_Close",
          "AchieveUI/Btn_Close", "Btn_task");
  driver.tap("Btn_achieve");
  driver.wait(1000);
  measure("tap: rewards, next page and back", "AchieveUI/Btn_Next", "AchieveUI/Btn_Last",
          "AchieveUI/Btn_Last", "AchieveUI/Btn_Next");
  driver.tap("AchieveUI/Btn_Close");
  print("tap: all of the above", all);
});

}  // namespace
}  // namespace bench
