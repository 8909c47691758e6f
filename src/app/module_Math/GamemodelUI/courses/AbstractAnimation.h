// The base of every animation. A subclass queues its movie, and nothing else. It runs only once.
#pragma once

#include "app/module_Math/GamemodelUI/courses/Playback.h"

namespace app::module_Math::GamemodelUI::courses {

class AbstractAnimation : public Playback {
 private:
  void AbstractIndeControl() final;
  Clip& playing() final { return _ui->clip("animation_mc"); }
  void skip() final;
};

}  // namespace app::module_Math::GamemodelUI::courses
