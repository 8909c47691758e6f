// Screens left alone: how often and how much of the window they repaint, and the instructions of
// each thirtieth of a second where they are counted, which is what they cost a real window at rest.
#include <cstdio>

#include "bench/Bench.h"
#include "platform/base/Text.h"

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
    run.instructions.begin();
    loop.advanceTo(loop.now() + 1000 / framesPerSecond + 1);
    repainted += buffer.paint(driver.stage()) ? 1 : 0;
    run.instructions.end();
    for (const Rect& rect : buffer.lastChanges()) {
      pixels += rect.width * rect.height;
    }
  }
  const Size size = driver.stage().size();
  const Figures figures({}, run.instructions.line(what));
  const std::string instructions =
      figures.counts.empty()
          ? ""
          : concat(", a 1/30 s median ", instructionsText(figures.count(50)), " instr.  99% ",
                   instructionsText(figures.count(99)), " instr.");
  std::printf("%-36s %3d of %d frames repainted, %4.1f%% of the window a frame%s\n", what.c_str(),
              repainted, frames, 100 * pixels / frames / (size.width * size.height),
              instructions.c_str());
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
