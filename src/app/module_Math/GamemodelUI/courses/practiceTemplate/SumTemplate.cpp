/*
 * Puts a generated question into a field and spreads its answer and distinct wrong options over
 * the slots. `askSum` stores the answer's slot in `_foo`, and `slotButton` dereferences it, so a
 * question must be asked before a press is checked.
 */
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/SumTemplate.h"

#include "facts/com/utils/Arithmetic.h"
#include "facts/com/utils/UtilRandom.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace practiceTemplate {

void SumTemplate::askSum(TextField& field, Container& slots, const std::string& answerSlot) {
  GeneratedQuestion question;
  drawUnlikeShown([&] {
    question = UtilHelp::getRand(1) == 0 ? Arithmetic::fun1(numMax(), 0, true)
                                         : Arithmetic::fun2(numMax());
    return question.text();
  });
  field.setText(question.text() + "=?");
  _foo = share(slots.clip(answerSlot));
  _foo->text("txt").setNumber(question.answer());

  std::vector<double> shown{question.answer()};
  // The slots are counted up until a name is not found, so a gap in the numbering ends the
  // filling.
  for (int number = 1; Clip* slot = slots.find<Clip>(concat('d', number)); ++number) {
    if (slot == _foo.get()) {
      continue;
    }
    // Starting from the answer, which is already in `shown`, forces at least one draw. The loop
    // ends only on a number not yet shown, so `numMax()` must leave enough different numbers for
    // all slots.
    double option = question.answer();
    while (std::ranges::count(shown, option) > 0) {
      option = UtilHelp::getRounded(numMax());
    }
    slot->text("txt").setNumber(shown.emplace_back(option));
  }
}

SumTemplate::Verdict SumTemplate::slotButton(const DisplayObject& pressed) const {
  return anyButton(pressed, pressed.isWithin(*_foo));
}

}  // namespace practiceTemplate
}  // namespace app::module_Math::GamemodelUI::courses
