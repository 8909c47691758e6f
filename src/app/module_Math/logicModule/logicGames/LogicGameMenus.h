// The level menus of the four logic games, which differ only in their movie and their game.
#pragma once

#include "app/module_Math/logicModule/logicGames/AbstractLogicGameMenu.h"
#include "app/module_Math/logicModule/logicGames/logicGame1/LogicGameUI.h"
#include "app/module_Math/logicModule/logicGames/logicGame2/LogicGameUI.h"
#include "app/module_Math/logicModule/logicGames/logicGame3/LogicGameUI.h"
#include "app/module_Math/logicModule/logicGames/logicGame4/LogicGameUI.h"

namespace app::module_Math::logicModule::logicGames {

// Game supplies all that varies: its facts name the movie's folder and the number of levels, and
// its constructor takes the level. A click is matched by building each button's name in turn, so
// "level2_btn" launches Game(2) if there are at least two levels, and a name that matches none
// does nothing.
template <class Game>
class LogicGameMenu final : public AbstractLogicGameMenu {
 public:
  using AbstractLogicGameMenu::AbstractLogicGameMenu;

 private:
  void AbstractAdd() override { addScreenMovie(Game::facts.folder() + "/logicGameMenu"); }
  void onClick(PointerEvent& event) override {
    for (int level = 1; level <= Game::facts.levels; ++level) {
      if (event.object().name() == concat("level", level, "_btn")) {
        // The launch comes first, because addModuleEvent finds the game through _newModule.
        _newModule = launch<Game>(level);
        addModuleEvent();
      }
    }
  }
};

using LogicGameMenu1UI = LogicGameMenu<logicGame1::LogicGameUI>;
using LogicGameMenu2UI = LogicGameMenu<logicGame2::LogicGameUI>;
using LogicGameMenu3UI = LogicGameMenu<logicGame3::LogicGameUI>;
using LogicGameMenu4UI = LogicGameMenu<logicGame4::LogicGameUI>;

}  // namespace app::module_Math::logicModule::logicGames
