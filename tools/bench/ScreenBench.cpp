// Every screen that the driver can open, and the stages of a course.
#include "bench/Bench.h"
#include "platform/base/Text.h"

namespace bench {
namespace {

// The size changes inside one login, and every screen is measured at both sizes. The label is the
// same for both, but the printed line also gives the stage's size.
const Measurement screens("screens", [](Run& run) {
  Driver& driver = run.driver;
  driver.login(50, 2);
  for (const Size size : {Size{1280, 800}, Size{1920, 1200}}) {
    driver.resize(size);
    for (const auto& [name, open] : ScreenEntry::all()) {
      driver.open(name, 1);
      run.frames(name, 150);
    }
    for (int stage = -1; stage <= 4; ++stage) {
      driver.play(46, stage);
      run.frames(concat("level 46, stage ", stage), 200);
    }
  }
});

const Measurement opening("opening", [](Run& run) {
  Driver& driver = run.driver;
  driver.login(50, 2);
  run.calls("opening a stage and painting it", 101 * 6, [&](int index) {
    // Six stages a level, from -1 to 4: index 0 is level 1, stage -1, and index 605 is level 101,
    // stage 4.
    driver.play(index / 6 + 1, index % 6 - 1);
    driver.picture();
  });
});

}  // namespace
}  // namespace bench
