/*
 * Draws frames and prompts without repeat, plays the prompts' sounds and turns presses into
 * verdicts. A practice calls `prepareRounds` first, because `drawFrame` and `drawPrompt` take
 * their entries from the pools it fills. `ask` keeps the position in `_index`, and `promptsButton`
 * later works out the right button from it. The button checks only classify a press; `answer`
 * passes a verdict on to `judge`.
 */
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/PracticeTemplate.h"

#include <numeric>

#include "facts/com/utils/UtilRandom.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace practiceTemplate {

void PracticeTemplate::prepareRounds(int count) {
  _totalRoundNum = count;
  // Both pools are refilled whole, so a new start does not depend on what was left over. For 4
  // rounds the frames are 1 to 4, but the prompt positions are 0 to 3, which is why
  // `drawFrameWithItsPrompt` subtracts 1.
  _frames.resize(count);
  _indexs.resize(count);
  std::iota(_frames.begin(), _frames.end(), 1);
  std::iota(_indexs.begin(), _indexs.end(), 0);
  showPrompt("");
}

int PracticeTemplate::drawFrame(Clip& clip) {
  const int frame = UtilHelp::takeRandom(_frames);
  clip.stopAt(frame);
  return frame;
}

void PracticeTemplate::showPrompt(const std::string& text) {
  _ui->text("tip_txt").setText(text);
}

void PracticeTemplate::announce(const std::string& text) {
  showPrompt(text);
  SoundUnit(_loader->getSound(TIP_SOUND)).play();
}

void PracticeTemplate::setPrompts(Prompts texts, const std::vector<std::string>& soundIds) {
  _tipTexts = std::move(texts);
  // Texts and sounds are matched by position alone, so sounds left from an earlier call would
  // shift the pairs.
  _tipSounds.clear();
  for (const std::string& id : soundIds) {
    _tipSounds.emplace_back(_loader->getSound(id));
  }
}

void PracticeTemplate::setNumberedPrompts(Prompts texts, const std::string& before,
                                          const std::string& after) {
  std::vector<std::string> ids;
  while (ids.size() < texts.size()) {
    // The size is read before the new id is added, so numbering starts at 1: "" and "Sound" give
    // "1Sound", "2Sound" and so on.
    ids.push_back(concat(before, ids.size() + 1, after));
  }
  setPrompts(std::move(texts), ids);
}

void PracticeTemplate::setPromptPair(const Prompts& pair) {
  // There are exactly four positions, which fits `prepareRounds(4)`. Positions 0 and 2 have the
  // first prompt, 1 and 3 the second.
  setPrompts({pair.at(0), pair.at(1), pair.at(0), pair.at(1)},
             {TIP1_SOUND, TIP2_SOUND, TIP1_SOUND, TIP2_SOUND});
}

void PracticeTemplate::ask(int position) {
  _index = position;
  showPrompt(_tipTexts.at(position));
  _tipSound = _tipSounds.at(position);
  _tipSound.play();
}

void PracticeTemplate::drawPrompt() {
  ask(UtilHelp::takeRandom(_indexs));
}

void PracticeTemplate::askNumber(const Prompts& halves, int number) {
  showPrompt(concat(halves.at(0), number, halves.at(1)));
  std::vector<std::string> ids{TIP1_SOUND};
  // Numbers from 11 to 19 are spoken in two parts: 13 plays "10Sound" and then "3Sound". Both 10
  // and 20 fall outside the test and use one sound each.
  const bool isTeen = number > 10 && number < 20;
  if (isTeen) {
    ids.emplace_back("10Sound");
  }
  ids.push_back(concat(isTeen ? number - 10 : number, "Sound"));
  ids.emplace_back(TIP2_SOUND);
  playTip(ids);
}

void PracticeTemplate::addChoiceEffects() {
  // The clips are looked up in the scene as it stands, so the frame must be drawn before this
  // call.
  addScriptToEffect(scene().clip("effect1"));
  addScriptToEffect(scene().clip("effect2"));
}

Clip& PracticeTemplate::effectHolding(const DisplayObject& pressed) const {
  Clip& first = scene().clip("effect1");
  // Whatever lies outside `effect1` gets `effect2`. Callers evaluate this as an argument of
  // `answer`, so it runs even for a press that gives no verdict.
  return pressed.isWithin(first) ? first : scene().clip("effect2");
}

PracticeTemplate::Verdict PracticeTemplate::rightOrWrongButton(const DisplayObject& pressed) {
  const bool isRight = pressed.name() == "rightBtn";
  return isRight || pressed.name() == "wrongBtn" ? Verdict(isRight) : std::nullopt;
}

PracticeTemplate::Verdict PracticeTemplate::promptsButton(const DisplayObject& pressed,
                                                          int count) const {
  for (int button = 1; button <= count; ++button) {
    if (pressed.name() == concat("btn", button)) {
      // With a `count` of 2, `_index` 3 gives 3 % 2 + 1 = 2, so `btn2` is right.
      return _index % count + 1 == button;
    }
  }
  return {};
}

PracticeTemplate::Verdict PracticeTemplate::numberButton(const DisplayObject& pressed, int number) {
  const std::string& name = pressed.name();
  // The whole name is compared, so "btn12" is a wrong answer for 1, not a match.
  return name.starts_with("btn") ? Verdict(name == concat("btn", number)) : std::nullopt;
}

PracticeTemplate::Verdict PracticeTemplate::anyButton(const DisplayObject& pressed, bool isRight) {
  return pressed.isButton() ? Verdict(isRight) : std::nullopt;
}

void PracticeTemplate::answer(Verdict verdict, Clip& feedback) {
  // This tests whether there is a verdict, not whether it is right: a wrong answer holds `false`
  // and is still judged.
  if (verdict) {
    judge(*verdict, feedback);
  }
}

}  // namespace practiceTemplate
}  // namespace app::module_Math::GamemodelUI::courses
