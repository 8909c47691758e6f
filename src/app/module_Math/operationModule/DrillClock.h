// A drill's elapsed time, counted in whole seconds and shown in a text field.
#pragma once

#include "facts/Namespaces.h"
#include "platform/base/Loop.h"
#include "platform/display/TextField.h"

namespace app::module_Math::operationModule {

class DrillClock final : public Owner {
 public:
  DrillClock() { _time.on(Timer::tick, *this, &DrillClock::onTick); }

  /// Counts from 0 in `face`.
  void restart(TextField& face);
  void stop() { _time.stop(); }
  /// A paused clock ignores its ticks; the end of a pause does not start a stopped one.
  void setPaused(bool paused) { _paused = paused; }

 private:
  void onTick();

  Timer _time{1000};
  unsigned _s = 0;
  bool _paused = false;
  Ptr<TextField> _face;
};

}  // namespace app::module_Math::operationModule
