/*
 * Runs a timed round in which bubbles burst when their answer is typed and Enter pressed. Starting
 * creates the bubbles and then takes the same path as resuming, which sets them moving, listens
 * for keys and starts the clock; suspending undoes these three. A burst adds a point, while a
 * bubble's ANSWER_WRONG event costs a life and may finish the game.
 */
#include "app/module_Math/gameModule/Game7UI.h"

#include "app/com/conf/Global.h"
#include "app/com/event/UIEvent.h"
#include "app/com/utils/UtilHelp.h"

namespace app::module_Math::gameModule {

void Game7UI::AbstractAdd() {
  queueFiles(7, {"right", "wrong"});
}

void Game7UI::AbstractGameInit() {
  _id = 1007;
  _ndxz = true;
  setScores(0);
  prepareCountdown(100);
  _bubbles.clear();
  input().setText("");
  input().setAllowedCharacters("0-9");
  _ui->clip("deng_mc").stopAt(1);
}

void Game7UI::AbstractGameStart() {
  // AbstractGameInit has emptied the list, so a replay gets a full set of new bubbles.
  while (_bubbles.size() < _num) {
    Bubble& bubble = _ui->add<Bubble>(_ui->make("getBub"), _state());
    bubble.on(com::event::UIEvent::ANSWER_WRONG, _game, [this] { onMiss(); });
    _bubbles.push_back(share(bubble));
  }
  AbstractGameContinue();
}

void Game7UI::AbstractGameSuspend() {
  std::ranges::for_each(_bubbles, &Bubble::stopMovement);
  Global().MainStage.off(events::keyDown, _game);
  _time.stop();
}

void Game7UI::AbstractGameContinue() {
  std::ranges::for_each(_bubbles, &Bubble::startMovement);
  Global().MainStage.on(events::keyDown, _game, [this](KeyEvent& event) { onKey(event); });
  _time.start();
  UtilHelp::getFocusStage();
}

void Game7UI::AbstractGameAgain() {
  AbstractGameInit();
  AbstractGameStart();
}

void Game7UI::AbstractGameOver() {
  _time.stop();
  // The list still owns the bubbles once they are off the stage, so AbstractGameCleared can go
  // through them next.
  std::ranges::for_each(_bubbles, &Bubble::removeFromParent);
  AbstractGameCleared();
  fasong();
}

void Game7UI::AbstractGameCleared() {
  std::ranges::for_each(_bubbles, &Bubble::clear);
  // Or the input would keep its caret and the device's keyboard.
  UtilHelp::getFocusStage();
}

TextField& Game7UI::input() const {
  return _ui->text("srk_mc/wb_txt");
}

void Game7UI::onKey(KeyEvent& event) {
  if (event.code != keys::enter) {
    return;
  }
  const std::optional<double> typed = parseNumber(input().text());
  for (const auto& bubble : _bubbles) {
    // There is no stop at the first match: two visible bubbles that both answer 12 burst together
    // and score 2. The burst() test keeps one already exploding from scoring twice.
    if (bubble->vis() && !bubble->burst() && typed == bubble->answer()) {
      bubble->explosion();
      _rightSound.play();
      setScores(_scores + 1);
    }
  }
  // The box is emptied after a miss too; a wrong entry costs no life.
  input().setText("");
}

void Game7UI::onMiss() {
  _wrongSound.play();
  if (loseLife()) {
    finishGame();
  }
}

}  // namespace app::module_Math::gameModule
