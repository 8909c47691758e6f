// The logic game in which most things move, and a tangram piece carried about.
#include "bench/Bench.h"
#include "drive/LogicPlayer.h"

namespace bench {
namespace {

const Measurement logic("logic", [](Run& run) {
  for (const Size size : {Size{1280, 800}, Size{1920, 1200}}) {
    run.driver.resize(size);
    LogicPlayer player(run.driver, 2, 2);
    run.frames("logic game 2, level 2", 600, [&](int frame) {
      if (frame % 90 == 89) {
        player.answerRight();
      }
    });
  }
});

const Measurement carrying("logic carrying", [](Run& run) {
  LogicPlayer player(run.driver, LogicPlayer::tangram, 1);
  // By mouse: after a click the piece follows the pointer.
  const Point grip = player.piece(1).toStage({});
  run.driver.press(grip);
  run.driver.release(grip);
  run.frames("a tangram piece carried about", 600, [&](int frame) {
    const double turn = frame / 30.0;
    run.driver.move({640 + 300 * std::cos(turn), 400 + 200 * std::sin(turn)});
  });
});

}  // namespace
}  // namespace bench
