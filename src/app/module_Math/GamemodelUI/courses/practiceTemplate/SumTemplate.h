// What the practices with generated sums share: a field for the question, and the slots `d1`, `d2`
// and so on, each with a text `txt` and a button.
#pragma once

#include "app/module_Math/GamemodelUI/courses/practiceTemplate/PracticeTemplate.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace practiceTemplate {

class SumTemplate : public PracticeTemplate {
 protected:
  /// The largest number of a question or an option; at least 2.
  virtual int numMax() const = 0;

  /// Draws an addition or a subtraction that has not been asked yet, and fills the slots that lie
  /// in `slots`.
  void askSum(TextField& field, Container& slots, const std::string& answerSlot);
  Verdict slotButton(const DisplayObject& pressed) const;

 private:
  /// The slot that holds the answer.
  Ptr<Clip> _foo;
};

}  // namespace practiceTemplate
}  // namespace app::module_Math::GamemodelUI::courses
