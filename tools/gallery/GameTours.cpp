// The game park, and every game from its start panel to its ranking.
#include "drive/GamePlayer.h"
#include "gallery/Gallery.h"

namespace gallery {
namespace {

const Tour park("games-park", [](Visit& visit) {
  visit.driver.open("GameModuleUI");
  visit.driver.wait(1000);
  visit.shot("booths");
});

const Tour games("games-", 1, 7, [](Visit& visit, int game) {
  const auto shot = [&](const char* name, Millis after) {
    visit.driver.wait(after);
    visit.shot(name);
  };
  visit.driver.login();
  GamePlayer player(visit.driver, game);
  shot("start", 0);
  // A game without this button has no "difficulty" picture and goes straight on to its help.
  if (visit.driver.sees("ndxz_btn")) {
    player.tap("gameStart_mc/ndxz_btn");
    shot("difficulty", 0);
    player.tap("ndxz_mc/return_btn");
  }
  player.tap("gameStart_mc/help_btn");
  shot("help", 1200);
  player.tap("help_mc/play_btn");
  // Game 7 gets eight seconds before its "playing" picture, the others 2.6.
  shot("playing", game == 7 ? 8000 : 2600);
  player.answer();
  shot("right", 400);
  player.answer();
  // Comes after two answers of the default kind, so the "wrong" picture shows a game already under
  // way.
  player.answer(GamePlayer::Try::Wrong);
  shot("wrong", 400);
  player.tap("exit_btn");
  shot("paused", 0);
  // Leaves the pause panel first, as the wait for the end needs the game to run again.
  player.tap("zttc_mc/return_btn");
  player.waitForEnd();
  shot("result", 2100);
  player.tap("gameOver_mc/ph_btn");
  shot("ranking", 700);
});

}  // namespace
}  // namespace gallery
