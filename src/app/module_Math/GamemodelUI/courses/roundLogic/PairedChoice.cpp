/*
 * Asks two prompts alternately by position and accepts one of two buttons. The initial step lays
 * out texts and sounds for all rounds, the start step picks frames according to `_layout.scenes`,
 * and a click is checked against the parity of `_index`.
 */
#include "app/module_Math/GamemodelUI/courses/roundLogic/PairedChoice.h"

#include "facts/com/utils/UtilRandom.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace roundLogic {

void PairedChoice::AbstractPracticeInit() {
  prepareRounds(_layout.rounds);
  Prompts texts;
  std::vector<std::string> soundIds;
  for (int position = 0; position < _layout.rounds; ++position) {
    // Even positions get the first prompt, so five rounds hold it three times and the second one
    // twice.
    texts.push_back(_prompts.at(position % 2));
    soundIds.emplace_back(position % 2 == 0 ? TIP1_SOUND : TIP2_SOUND);
  }
  setPrompts(std::move(texts), soundIds);
}

void PairedChoice::AbstractPracticeStart() {
  switch (_layout.scenes) {
    case Scenes::Apart:
      drawFrame(scene());
      drawPrompt();
      break;
    case Scenes::WithPrompt:
      // Frame 3 asks position 2, which is even and so has the first prompt.
      drawFrameWithItsPrompt();
      break;
    case Scenes::TwoClips: {
      std::array<int, 2> frames{};
      drawUnlikeShown([&] {
        frames = {UtilHelp::getRounded(3, 1), UtilHelp::getRounded(3, 1)};
        // The text identifies the pair in its order: "1 3" and "3 1" count as different. Three
        // frames each make nine pairs, so this layout can serve at most nine rounds.
        return concat(frames[0], ' ', frames[1]);
      });
      _ui->clip("mc1").stopAt(frames[0]);
      _ui->clip("mc2").stopAt(frames[1]);
      drawPrompt();
      break;
    }
  }
  openScene();
}

void PairedChoice::AbstractClickEvent(PointerEvent& event) {
  const std::string& name = event.object().name();
  if (std::ranges::count(_layout.buttons, name) > 0) {
    // Both names count as answers, but only the one at `_index % 2` is right: position 3 expects
    // `buttons[1]`.
    respond(event.object(), name == _layout.buttons[_index % 2]);
  }
}

}  // namespace roundLogic
}  // namespace app::module_Math::GamemodelUI::courses
