// Four generated sums under the one prompt of their course. A practice says where its movie keeps
// the question, the slots and the feedback clip.
#pragma once

#include "app/module_Math/GamemodelUI/courses/PracticeFiles.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/SumTemplate.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace roundLogic {

class SlotSums : public SumTemplate {
 protected:
  /// No number of a question or a slot exceeds `limit`.
  SlotSums(PracticeFiles files, const Prompts& prompts, int limit)
      : _files(files), _prompt(prompts.front()), _limit(limit) {}

  /// Sets up a round whose answer plays on `feedback`.
  void askWith(Clip& feedback, TextField& question, Container& slots,
               const std::string& answerSlot);

 private:
  void AbstractAdd() final;
  void AbstractPracticeInit() final;
  void AbstractClickEvent(PointerEvent& event) final;
  int numMax() const final { return _limit; }

  PracticeFiles _files;
  std::string _prompt;
  int _limit;
  Ptr<Clip> _feedback;
};

}  // namespace roundLogic
}  // namespace app::module_Math::GamemodelUI::courses
