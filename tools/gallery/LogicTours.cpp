// The logic module, its level menus, and every puzzle of every level.
#include "drive/LogicPlayer.h"
#include "gallery/Gallery.h"

namespace gallery {
namespace {

using app::module_Math::logicModule::logicGames::factsOf;

const Tour menus("logic-menus", [](Visit& visit) {
  visit.driver.open("LogicModuleUI");
  visit.shot("module");
  for (int game = 1; game <= 4; ++game) {
    visit.driver.open(concat("LogicGameMenu", game, "UI"));
    visit.shot(concat("game", game));
  }
});

const Tour games("logic-game", 1, 4, [](Visit& visit, int game) {
  // The number of levels comes from the facts of each game, so a game that gains levels gets more
  // pictures without a change here.
  for (int level = 1; level <= factsOf(game).levels; ++level) {
    LogicPlayer player(visit.driver, game, level);
    for (int round = 1; round <= player.rounds(); ++round) {
      visit.driver.wait(700);
      // Named after the puzzle that the player reports, not after the round.
      visit.shot(concat("level", level, "-puzzle", player.puzzle()));
      player.answerRight();
      // One picture of a right answer is enough for each level, so later rounds skip it.
      if (round == 1) {
        visit.driver.wait(900);
        visit.shot(concat("level", level, "-right"));
      }
      // Must follow every answer, the last included, before the next puzzle or the result is shot.
      player.waitForNext();
    }
    visit.shot(concat("level", level, "-result"));
  }
});

}  // namespace
}  // namespace gallery
