/*
 * Lets one button stop and restart the clip that `playing()` returns, and another skip it. The
 * frame of `stop_mc` is the only record kept here of which state applies.
 */
#include "app/module_Math/GamemodelUI/courses/Playback.h"

namespace app::module_Math::GamemodelUI::courses {
namespace {

constexpr int playingFrame = 1;
constexpr int pausedFrame = 2;

}  // namespace

void Playback::wirePlaybackButtons() {
  Clip& toggle = _ui->clip("stop_mc");
  // `togglePause` reads this frame, so it must be set before the first click.
  toggle.stopAt(playingFrame);
  addEvent(toggle, events::click, &Playback::togglePause);
  addEvent(_ui->child("next_btn"), events::click, &Playback::skip);
}

void Playback::togglePause() {
  Clip& toggle = _ui->clip("stop_mc");
  if (toggle.frame() == playingFrame) {
    playing().stop();
    toggle.stopAt(pausedFrame);
  } else {
    playing().play();
    toggle.stopAt(playingFrame);
  }
}

}  // namespace app::module_Math::GamemodelUI::courses
