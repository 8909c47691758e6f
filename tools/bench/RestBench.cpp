// Screens left alone: how often and how much of the window they repaint, which is what they cost a
// real window at rest.
#include <cstdio>

#include "bench/Bench.h"

namespace bench {
namespace {

void atRest(Run& run, const std::string& what) {
  constexpr int frames = 300;
  Driver& driver = run.driver;
  Loop& loop = driver.runtime().loop;
  FrameBuffer buffer;
  buffer.paint(driver.stage());
  int repainted = 0;
  double pixels = 0;
  for (int frame = 0; frame < frames; ++frame) {
    loop.advanceTo(loop.now() + 1000 / framesPerSecond + 1);
    repainted += buffer.paint(driver.stage()) ? 1 : 0;
    for (const Rect& rect : buffer.lastChanges()) {
      pixels += rect.width * rect.height;
    }
  }
  const Size size = driver.stage().size();
  std::printf("%-36s %3d of %d frames repainted, %4.1f%% of the window a frame\n", what.c_str(),
              repainted, frames, 100 * pixels / frames / (size.width * size.height));
}

const Measurement rest("rest", [](Run& run) {
  Driver& driver = run.driver;
  driver.open("LoginView");
  driver.wait(3000);
  atRest(run, "the start screen at rest");
  driver.login(50, 2);
  driver.wait(3000);
  atRest(run, "the menu at rest");
  driver.play(1, 1);
  driver.wait(3000);
  atRest(run, "a practice at rest");
});

}  // namespace
}  // namespace bench
