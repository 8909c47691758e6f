/*
 * Plays the opening prompt with the input off, then speaks a number in each round and judges the
 * button pressed for it. `onPromptOver` turns the input on before it calls
 * `AbstractPracticeStart`, which otherwise returns without drawing a number.
 */
#include "app/module_Math/GamemodelUI/courses/roundLogic/HearAndPick.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace roundLogic {

void HearAndPick::AbstractPracticeInit() {
  prepareRounds(5);
  _effect = feedback();
  // `_nums` shrinks with each draw, while `_answerable` stays whole to refill it.
  _nums = _answerable = answerable(_spokenNumbers);
  _ui->setInput(false);
  showPrompt(_prompts.front());
  // Were a prompt that is cut off not to count, the input would stay off for good.
  _tipSound = SoundUnit(
      _loader->getSound(TIP_SOUND), untilListenersGo(), [this] { onPromptOver(); },
      Interruption::CountsAsFinished);
  _tipSound.play();
}

void HearAndPick::onPromptOver() {
  _ui->setInput(true);
  AbstractPracticeStart();
}

void HearAndPick::AbstractPracticeStart() {
  if (!_ui->areChildrenTouchable()) {
    return;
  }
  _destNum = drawAgainFrom(_nums, _answerable);
  _numberSound = SoundUnit(_loader->getSound(concat(_destNum, "Sound")));
  speakNumber();
}

void HearAndPick::speakNumber() {
  // Stopping first lets a repeated request start the number from its beginning.
  _numberSound.stop();
  _numberSound.play();
  if (_effect) {
    _effect->playFrom(2);
  }
}

void HearAndPick::AbstractClickEvent(PointerEvent& event) {
  if (event.object().name() == "listenAgain_btn") {
    speakNumber();
  } else if (const auto number = numberIn(event.object(), "s")) {
    // A press on "s" with any other number counts as a wrong answer; names without such a number
    // are ignored.
    judge(number == _destNum, _effect.get());
    if (number == _destNum) {
      onRightAnswer(_destNum);
    }
  }
}

}  // namespace roundLogic
}  // namespace app::module_Math::GamemodelUI::courses
