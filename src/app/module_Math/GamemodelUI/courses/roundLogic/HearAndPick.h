// Five numbers are spoken, one in each round, and the child presses "s" and the number. The movie
// takes no input until the opening prompt is over. A number whose button the movie lacks is not
// asked, and another is asked twice.
#pragma once

#include "app/module_Math/GamemodelUI/courses/roundLogic/CoursePractice.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace roundLogic {

class HearAndPick : public CoursePractice {
 protected:
  HearAndPick(PracticeFiles files, Prompts prompts, int firstNumber)
      : CoursePractice(files, std::move(prompts), numbersFrom(firstNumber, firstNumber + 4)) {}

  void AbstractPracticeInit() override;
  virtual void onRightAnswer(int /*number*/) {}

 private:
  void AbstractPracticeStart() final;
  void AbstractClickEvent(PointerEvent& event) final;
  void onPromptOver();
  void speakNumber();

  /// The numbers not yet asked, and those that can be answered.
  std::vector<int> _nums;
  std::vector<int> _answerable;
  Ptr<Clip> _effect;
  int _destNum = 0;
  SoundUnit _numberSound;
};

}  // namespace roundLogic
}  // namespace app::module_Math::GamemodelUI::courses
