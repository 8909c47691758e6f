// An exam paper that is dragged up and down.
#include "bench/Bench.h"

namespace bench {
namespace {

const Measurement exam("exam", [](Run& run) {
  constexpr Point grip{42, 720};
  run.driver.open("ExamUI", 29);
  run.driver.press(grip);
  run.frames("exam paper, scrolling", 600, [&](int frame) {
    run.driver.move({grip.x, grip.y - 10.0 * (60 - std::abs(frame % 120 - 60))});
  });
  run.driver.release(grip);
});

}  // namespace
}  // namespace bench
