/*
 * Fills in the score and time it was given, plays the end sound and waits for one of two buttons.
 * Both answers leave through closeWith, so the sound is stopped whichever is chosen.
 */
#include "app/module_Math/logicModule/logicGames/LogicGameOver_ui.h"

namespace app::module_Math::logicModule::logicGames {

void LogicGameOver_ui::AbstractAdd() {
  addScreenMovie("/logicModule/logicGames/gameOver");
  addSound("/logicGames/gameOver", "end");
}

void LogicGameOver_ui::AbstractIndeControl() {
  _ui->text("score_txt").setText(_score);
  _ui->text("time_txt").setText(_time);
  _sound = SoundUnit(_loader->getSound("end"));
  _sound.play();
  addEvent(*_ui, events::click, &LogicGameOver_ui::onClick);
}

void LogicGameOver_ui::onClick(PointerEvent& event) {
  if (event.object().name() == "exit_btn") {
    closeWith(BTN_CLOSE);
  } else if (event.object().name() == "playAgain_btn") {
    closeWith(BTN_PLAYAGAIN);
  }
}

void LogicGameOver_ui::closeWith(EventType<> choice) {
  // The choice is raised last, since its listener may restart or clear the game at once.
  _sound.stop();
  close();
  raise(choice);
}

}  // namespace app::module_Math::logicModule::logicGames
