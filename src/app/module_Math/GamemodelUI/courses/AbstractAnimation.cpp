/*
 * Ends in one way whether the movie plays out or is skipped: skip stops the clip and completes the
 * module.
 */
#include "app/module_Math/GamemodelUI/courses/AbstractAnimation.h"

namespace app::module_Math::GamemodelUI::courses {

void AbstractAnimation::AbstractIndeControl() {
  wirePlaybackButtons();
  // Script frames count from 0, so a movie of 120 frames gets its script at 119.
  addScript(playing(), playing().frameCount() - 1, [this] { skip(); });
}

void AbstractAnimation::skip() {
  playing().stop();
  moduleComplete(true);
}

}  // namespace app::module_Math::GamemodelUI::courses
