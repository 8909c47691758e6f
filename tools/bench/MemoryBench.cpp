// What the application holds: resident memory in a practice and after every stage of all levels,
// and the objects alive at the menu, which should not grow from one level to the next.
#include <cstdio>

#include "bench/Bench.h"

namespace bench {
namespace {

const Measurement memory("memory", [](Run& run) {
  Driver& driver = run.driver;
  FrameBuffer buffer;
  // As the window would be: painted as it plays, then at rest.
  const auto show = [&] {
    driver.wait(2000);
    buffer.paint(driver.stage());
    driver.wait(1500);
  };
  driver.login(0, 0);
  driver.play(1, 1);
  show();
  std::printf("resident in the first practice: %.0f MB\n", driver.stats().residentMegabytes);

  int objectsAfterFirst = 0;
  for (int level = 1; level <= 101; ++level) {
    for (int stage = -1; stage <= 4; ++stage) {
      driver.play(level, stage);
      show();
    }
    driver.open("menuUI");
    show();
    objectsAfterFirst = level == 1 ? driver.stats().objects : objectsAfterFirst;
  }
  const Stats atMenu = driver.stats();
  std::printf("objects alive at the menu: %d after the first level, %d after all 101\n",
              objectsAfterFirst, atMenu.objects);
  std::printf("resident at the menu after every stage of all 101 levels: %.0f MB\n",
              atMenu.residentMegabytes);
  driver.play(1, 1);
  show();
  std::printf("resident in a practice after all levels: %.0f MB\n",
              driver.stats().residentMegabytes);
});

}  // namespace
}  // namespace bench
