/*
 * Keeps six prey in play, one of which is given the answer to the question on show. _ary holds
 * those that can still be hit, _residual those hit rightly whose animation is not over. A right
 * hit moves the prey across, adds a new one and draws a new question for all six; a wrong hit
 * costs a life. The listeners for aiming and shooting share the _aiming scope, so a pause drops
 * them together.
 */
#include "app/module_Math/gameModule/Game2UI.h"

#include "app/com/conf/Global.h"
#include "facts/com/utils/UtilRandom.h"

namespace app::module_Math::gameModule {

void Game2UI::AbstractAdd() {
  queueFiles(2, {"gun"});
}

void Game2UI::AbstractGameInit() {
  _id = 1002;
  _ndxz = true;
  setScores(0);
  prepareCountdown(60);
  _ary.clear();
  _residual.clear();
  _allow = false;
  _ui->text("tm_txt").setText("");
  _ui->clip("deng_mc").stopAt(1);
  _ui->clip("gun_mc").stopAt(1);
}

void Game2UI::AbstractGameStart() {
  while (_ary.size() < _totalNum) {
    addPrey();
  }
  upDataTopicAndAnswer();
  startAiming();
  _time.start();
}

void Game2UI::AbstractGameSuspend() {
  stopAiming();
  std::ranges::for_each(_ary, &Prey::stopMovement);
  _ui->text("tm_txt").setVisible(false);
  _time.stop();
}

void Game2UI::AbstractGameContinue() {
  std::ranges::for_each(_ary, &Prey::startMovement);
  _ui->text("tm_txt").setVisible(true);
  _allow = false;
  startAiming();
  _time.start();
}

void Game2UI::AbstractGameAgain() {
  _ui->clip("objContainer").removeChildren();
  AbstractGameInit();
  AbstractGameStart();
}

void Game2UI::AbstractGameOver() {
  AbstractGameCleared();
  fasong();
}

void Game2UI::AbstractGameCleared() {
  _time.stop();
  stopAiming();
  std::ranges::for_each(_ary, &Prey::cleared);
  std::ranges::for_each(_residual, &Prey::cleared);
}

void Game2UI::onHorn() {
  // The click on the horn goes on to the board, where shoot() must not sound for it.
  _allow = false;
  AbstractGame::onHorn();
}

void Game2UI::addPrey() {
  const Ptr<Clip> mc = _ui->make("getObj");
  Clip& looks = mc->clip("look_mc");
  // Goes round the looks in turn: with four frames, the first five prey show 1, 2, 3, 4 and 1. The
  // count carries on into the next round.
  looks.stopAt(_preyMade++ % looks.frameCount() + 1);
  const auto prey = std::make_shared<Prey>(mc, [this](Prey& ended) { deletePrey(ended); });
  // All start from the same spot: at the same speed, one would hide the other for good.
  while (std::ranges::any_of(_ary, [&](const auto& other) { return prey->hasSpeedOf(*other); })) {
    prey->launch();
  }
  // Captures a plain pointer, because a shared one would keep the prey alive for as long as this
  // handler is registered.
  prey->on(events::click, _game, [this, hit = prey.get()] { onHit(*hit); });
  prey->on(events::over, _game, [this] { _ui->clip("gun_mc").stopAt(2); });
  prey->on(events::out, _game, [this] { _ui->clip("gun_mc").stopAt(1); });
  _ui->clip("objContainer").addChild(prey);
  _ary.push_back(prey);
}

void Game2UI::upDataTopicAndAnswer() {
  const GeneratedQuestion question = mixedQuestion(_state());
  _ui->text("tm_txt").setText(askedText(question));
  _rightAnswer = question.whole(2);
  std::set<int> testAry;
  for (const auto& prey : _ary) {
    prey->updateAnswer(_rightAnswer, testAry);
  }
  // Comes after the loop, so that it overrides the answer this prey got there. The index runs from
  // 0 to 5 and needs a full _ary, which is why onHit() calls addPrey() first.
  _ary[UtilHelp::getRounded(_totalNum - 1)]->setAnswer(_rightAnswer);
}

void Game2UI::startAiming() {
  Global().MainStage.setPointerHidden(true);
  // Puts the gun under the pointer at once, not only at the first move.
  aim();
  _ui->on(events::move, _aiming, [this] { aim(); });
  _ui->on(events::click, _aiming, [this] { shoot(); });
}

void Game2UI::stopAiming() {
  Global().MainStage.setPointerHidden(false);
  _aiming.reset();
}

void Game2UI::aim() {
  _ui->clip("gun_mc").setPosition(_ui->fromStage(Global().MainStage.pointer()));
}

void Game2UI::shoot() {
  // Reads the old value and leaves _allow set, so one click passes silently and the next one
  // sounds.
  if (std::exchange(_allow, true)) {
    _gunSound.play();
  }
}

void Game2UI::onHit(Prey& prey) {
  if (prey.getAnswer() == _rightAnswer) {
    // Added here before it leaves _ary, so one of the lists owns the prey throughout. From now on
    // pauses and new answers pass it by.
    _residual.push_back(share(prey));
    std::erase(_ary, share(prey));
    prey.right();
    addPrey();
    upDataTopicAndAnswer();
    setScores(_scores + 1);
    return;
  }
  prey.wrong();
  if (loseLife()) {
    shoot();  // The board will not hear of this click any more.
    finishGame();
  }
}

void Game2UI::deletePrey(Prey& prey) {
  prey.cleared();
  prey.removeFromParent();
  std::erase(_residual, share(prey));
}

}  // namespace app::module_Math::gameModule
