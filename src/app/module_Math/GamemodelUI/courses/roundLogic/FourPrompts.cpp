/*
 * Queues the sounds of four prompts and later sets the prompts with the same ids. `_ids` selects
 * the naming in both `queuePrompts` and `AbstractPracticeInit`, so their branches must be changed
 * together. Each round's `_index` then decides which compass button is right.
 */
#include "app/module_Math/GamemodelUI/courses/roundLogic/FourPrompts.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace roundLogic {
namespace {

constexpr int promptCount = 4;

}  // namespace

void FourPrompts::queuePrompts(const PracticeFiles& files) {
  if (_ids == SoundIds::Numbered) {
    files.queueNumberedPrompts(*_loader, promptCount);
  } else {
    files.queueTipSounds(*_loader, promptCount);
  }
}

void FourPrompts::AbstractPracticeInit() {
  prepareRounds(promptCount);
  if (_ids == SoundIds::Numbered) {
    setNumberedPrompts(_prompts, "", "Sound");
  } else {
    setNumberedPrompts(_prompts, TIP_SOUND, "");
  }
}

FourPrompts::Verdict FourPrompts::compassButton(const DisplayObject& pressed) const {
  constexpr std::array buttons{"bei_btn", "nan_btn", "xi_btn", "dong_btn"};
  const auto found = std::ranges::find(buttons, pressed.name());
  // The place in `buttons` is compared with the prompt position: `nan_btn` is at 1 and is right
  // only while `_index` is 1. Reordering the array would change the answers.
  return found == buttons.end() ? std::nullopt : Verdict(found - buttons.begin() == _index);
}

}  // namespace roundLogic
}  // namespace app::module_Math::GamemodelUI::courses
