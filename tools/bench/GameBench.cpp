// The games in which most things move, in play.
#include "bench/Bench.h"
#include "drive/GamePlayer.h"

namespace bench {
namespace {

const Measurement games("games", [](Run& run) {
  constexpr int frames = 600;
  run.driver.login();
  for (const Size size : {Size{1280, 800}, Size{1920, 1200}}) {
    run.driver.resize(size);
    for (const int game : {2, 5, 6, 7}) {
      GamePlayer player(run.driver, game);
      player.tap("gameStart_mc/play_btn");
      run.driver.wait(game == 7 ? 8000 : 0);  // Until the bubbles are in view.
      run.frames(concat("game ", game, " in play"), frames, [&](int frame) {
        // Game 6's number is left to fall: steering it would wait for the landing.
        if (game != 6 && frame % 40 == 39) {
          player.answer();
        }
      });
      if (player.isOver()) {
        throw DriveError(concat("game ", game, " has ended before the measurement"));
      }
      run.driver.closeAll();
    }
  }
});

}  // namespace
}  // namespace bench
