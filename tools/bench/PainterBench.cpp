// The CPU painter under its heaviest likely load.
#include "bench/Bench.h"

namespace bench {
namespace {

const Measurement painter("painter", [](Run& run) {
  for (const Size size : {Size{1280, 800}, Size{1920, 1200}}) {
    run.driver.resize(size);
    run.driver.showMovie("lib/samples/movingPictures");
    run.frames("60 moving pictures");
  }
});

}  // namespace
}  // namespace bench
