// Four prompts about places, directions or routes, each with a sound of its own and asked once. A
// practice says what a round shows and which button answers it.
#pragma once

#include "app/module_Math/GamemodelUI/courses/roundLogic/CoursePractice.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace roundLogic {

class FourPrompts : public CoursePractice {
 public:
  /// The loader ids of the sounds: "1Sound" to "4Sound", or "$tipSound1" to "$tipSound4".
  enum class SoundIds { Numbered, TipSounds };

 protected:
  FourPrompts(PracticeFiles files, Prompts prompts, SoundIds ids = SoundIds::Numbered)
      : CoursePractice(files, std::move(prompts)), _ids(ids) {}

  /// The prompts ask for north, south, west and east, in this order.
  Verdict compassButton(const DisplayObject& pressed) const;

 private:
  void queuePrompts(const PracticeFiles& files) final;
  void AbstractPracticeInit() final;

  SoundIds _ids;
};

}  // namespace roundLogic
}  // namespace app::module_Math::GamemodelUI::courses
