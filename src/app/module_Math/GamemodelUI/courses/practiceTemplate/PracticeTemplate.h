// The pieces that round logics are made of: drawing without repeat, the prompt, and judging by
// name. They address the movie's `tip_txt`, its scene `mc` and its feedback clip `effect`.
#pragma once

#include "app/module_Math/GamemodelUI/courses/AbstractPractice.h"
#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace practiceTemplate {

class PracticeTemplate : public AbstractPractice {
 protected:
  /// Sets the number of rounds, fills the pools with as many frames and prompt positions, and
  /// empties the prompt field.
  void prepareRounds(int count);
  Clip& effect() const { return _ui->clip("effect"); }
  Clip& scene() const { return _ui->clip("mc"); }
  /// Shows a frame that has not been shown yet, and gives its number.
  int drawFrame(Clip& clip);

  void showPrompt(const std::string& text);
  /// The one prompt of a whole practice. It is spoken once, and not cut short by a round's end.
  void announce(const std::string& text);
  /// Prompts by position, each with the loader id of its sound.
  void setPrompts(Prompts texts, const std::vector<std::string>& soundIds);
  /// The same with the ids `before` + 1 + `after`, `before` + 2 + `after`, and so on.
  void setNumberedPrompts(Prompts texts, const std::string& before, const std::string& after);
  /// Two prompts twice over: the first has the even positions.
  void setPromptPair(const Prompts& pair);
  /// Shows and speaks the prompt at a position from 0, which becomes `_index`.
  void ask(int position);
  /// Asks one that has not been asked yet.
  void drawPrompt();
  /// Shows a new frame of the scene and asks the prompt that belongs to it.
  void drawFrameWithItsPrompt() { ask(drawFrame(scene()) - 1); }
  /// Shows and speaks a number from 1 to 20 between the two halves of a sentence.
  void askNumber(const Prompts& halves, int number);

  /// Registers `effect1` and `effect2` of the scene's present frame.
  void addChoiceEffects();
  /// The one of those two that holds the pressed button.
  Clip& effectHolding(const DisplayObject& pressed) const;

  // Each gives whether the press is the right answer, or nothing when it is no answer at all.
  using Verdict = std::optional<bool>;
  /// "rightBtn" against "wrongBtn".
  static Verdict rightOrWrongButton(const DisplayObject& pressed);
  /// "btn1" and so on up to `count` answer the prompts in turn, and then again from the first.
  Verdict promptsButton(const DisplayObject& pressed, int count) const;
  /// "btn" and the number, against every other name that begins so.
  static Verdict numberButton(const DisplayObject& pressed, int number);
  /// Any button is an answer.
  static Verdict anyButton(const DisplayObject& pressed, bool isRight);
  void answer(Verdict verdict, Clip& feedback);
};

}  // namespace practiceTemplate
}  // namespace app::module_Math::GamemodelUI::courses
