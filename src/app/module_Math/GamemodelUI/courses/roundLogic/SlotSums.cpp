/*
 * Runs rounds of sums on a screen that a derived practice lays out. The practice hands each
 * round's question, slots and feedback clip to `askWith`, which keeps the clip for the click that
 * answers.
 */
#include "app/module_Math/GamemodelUI/courses/roundLogic/SlotSums.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace roundLogic {

void SlotSums::AbstractAdd() {
  _files.queueMovie(*_loader);
  _files.queueCoursePrompt(*_loader);
  AbstractPractice::AbstractAdd();
}

void SlotSums::AbstractPracticeInit() {
  prepareRounds(4);
  announce(_prompt);
}

void SlotSums::askWith(Clip& feedback, TextField& question, Container& slots,
                       const std::string& answerSlot) {
  _feedback = share(feedback);
  addScriptToEffect(feedback);
  askSum(question, slots, answerSlot);
}

void SlotSums::AbstractClickEvent(PointerEvent& event) {
  // `_feedback` is null until `askWith` has run, so a round must be set up before it can be
  // clicked.
  answer(slotButton(event.object()), *_feedback);
}

}  // namespace roundLogic
}  // namespace app::module_Math::GamemodelUI::courses
