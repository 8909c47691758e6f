// The menu, which is built anew after every module.
#include "bench/Bench.h"

namespace bench {
namespace {

const Measurement menu("menu", [](Run& run) {
  Driver& driver = run.driver;
  driver.login(50, 2);
  run.calls("opening the menu and painting it", 20, [&](int) {
    driver.open("menuUI");
    driver.picture();
  });
  run.frames("the menu at rest");
  driver.press({640, 220});
  run.frames("swiping the map", 300, [&](int frame) {
    driver.move({640 + 500 * std::sin(frame / 20.0), 220});
  });
});

}  // namespace
}  // namespace bench
