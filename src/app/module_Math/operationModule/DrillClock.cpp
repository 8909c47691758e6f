/*
 * Each tick that counts adds one second and redraws the time. restart has to run first, because it
 * supplies the text field that onTick writes to.
 */
#include "app/module_Math/operationModule/DrillClock.h"

#include "facts/com/utils/UtilRandom.h"

namespace app::module_Math::operationModule {

void DrillClock::restart(TextField& face) {
  _face = share(face);
  _s = 0;
  _paused = false;
  _face->setText(UtilHelp::timeConversion(_s));
  _time.reset();
  _time.start();
}

void DrillClock::onTick() {
  if (!_paused) {
    _face->setText(UtilHelp::timeConversion(++_s));
  }
}

}  // namespace app::module_Math::operationModule
