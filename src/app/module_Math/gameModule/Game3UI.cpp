/*
 * Shows items whose frame labels are numbers and lets the player type their sum. randomGetItems()
 * picks a frame for each item in use and adds up the labels, onKeypad() builds the typed number
 * digit by digit, and determine() judges it. A right answer scores the sum itself and brings one
 * more item, up to six; a wrong one costs a life and leaves the same items standing.
 */
#include "app/module_Math/gameModule/Game3UI.h"

#include "facts/com/utils/UtilRandom.h"

namespace app::module_Math::gameModule {
namespace {

// A digit that would take the typed number beyond this is ignored: after 10000 a 0 is still
// accepted, a 1 is not.
constexpr int largestTyped = 100'000;

}  // namespace

void Game3UI::AbstractAdd() {
  queueFiles(3, {"right", "wrong", "click"});
}

void Game3UI::AbstractGameInit() {
  _id = 1003;
  setScores(0);
  prepareCountdown(60);
  for (const char* clip : {"deng_mc", "boy_mc", "dc_mc"}) {
    _ui->clip(clip).stopAt(1);
  }
  setTyped(0);
  _currentNum = 2;
  showItems(_currentNum);
}

void Game3UI::AbstractGameStart() {
  randomGetItems();
  AbstractGameContinue();
}

void Game3UI::AbstractGameSuspend() {
  // Leaves _currentNum alone, so that AbstractGameContinue() can bring the same items back.
  showItems(0);
  _ui->clip("jsq_mc").off(events::click, _game);
  _time.stop();
}

void Game3UI::AbstractGameContinue() {
  showItems(_currentNum);
  _ui->clip("jsq_mc").on(events::click, _game, [this](PointerEvent& event) { onKeypad(event); });
  _time.start();
}

void Game3UI::AbstractGameAgain() {
  AbstractGameInit();
  AbstractGameStart();
}

void Game3UI::AbstractGameOver() {
  _time.stop();
  fasong();
}

Clip& Game3UI::item(int number) const {
  return _ui->clip(concat('w', number, "_mc"));
}

void Game3UI::showItems(int count) {
  for (int number = 1; number <= _totalNum; ++number) {
    item(number).setVisible(number <= count);
  }
}

void Game3UI::randomGetItems() {
  _rightAnswer = 0;
  for (int number = 1; number <= _currentNum; ++number) {
    Clip& clip = item(number);
    clip.stopAt(UtilHelp::getRounded(clip.frameCount(), 1));
    const std::optional<int> value = parseInteger(clip.label());
    if (!value) {
      // Skipping the label would leave a sum that does not match the items on show.
      throw ContentError(concat('"', clip.path(), "\" has no value on frame ", clip.frame()));
    }
    _rightAnswer += *value;
  }
  showItems(_currentNum);
}

void Game3UI::onKeypad(PointerEvent& event) {
  if (!event.object().isButton()) {
    return;
  }
  // Sounds for every button, even when the digit is refused below.
  _clickSound.play();
  const std::string& name = event.object().name();
  if (name == "cancel_btn") {
    setTyped(0);
  } else if (name == "determine_btn") {
    determine();
  } else if (const auto digit = parseInteger(characters(name, 1, 1));
             digit && _currentAnswer * 10 + *digit <= largestTyped) {
    setTyped(_currentAnswer * 10 + *digit);
  }
}

void Game3UI::determine() {
  // Settled before setTyped(0) wipes the typed number.
  const bool isRight = _currentAnswer == _rightAnswer;
  setTyped(0);
  stopFeedbackSounds();
  (isRight ? _rightSound : _wrongSound).play();
  for (const char* clip : {"boy_mc", "dc_mc"}) {
    _ui->clip(clip).playFrom(isRight ? "Right" : "Wrong");
  }
  if (isRight) {
    // Has to come before randomGetItems(), which replaces _rightAnswer with the next sum.
    setScores(_scores + _rightAnswer);
    _currentNum = std::min(_currentNum + 1, _totalNum);
    randomGetItems();
  } else if (loseLife()) {
    finishGame();
  }
}

void Game3UI::setTyped(int number) {
  _currentAnswer = number;
  _ui->text("xs_txt").setNumber(number);
}

}  // namespace app::module_Math::gameModule
