// The logic game in which most things move.
#include "bench/Bench.h"
#include "drive/LogicPlayer.h"

namespace bench {
namespace {

const Measurement logic("logic", [](Run& run) {
  LogicPlayer player(run.driver, 2, 2);
  run.frames("logic game 2, level 2", 600, [&](int frame) {
    if (frame % 90 == 89) {
      player.answerRight();
    }
  });
});

}  // namespace
}  // namespace bench
