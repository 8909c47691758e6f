/*
 * Lets a module finish and be played again: `moduleComplete` drops its listeners and scripts, and
 * `again` wires it anew and puts it back on the stage.
 */
#include "app/core/Math_core/AbstractIndeGUI.h"

#include "app/com/conf/Global.h"

namespace app::core::Math_core {

using com::event::UIEvent;

void AbstractIndeGUI::AbstractControl() {
  addEvent(*_ui, events::addedToStage, &AbstractIndeGUI::addToStage);
  AbstractIndeControl();
}

void AbstractIndeGUI::again() {
  // Through a tie, so that a content error is this module's and not its host's.
  Tie(*this).call([this] {
    AbstractIndeControl();
    show();
    Global().MainStage.addChild(_ui);
  });
}

void AbstractIndeGUI::moduleComplete(bool clearLib, bool backBtm) {
  removeEventAll();
  removeScriptAll();
  if (backBtm) {
    bitmapUI();
  } else {
    hide();
  }
  if (clearLib) {
    moduleCleared();
  } else {
    // The removal above took this listener too; it is needed again for when `again` adds the movie
    // to the stage.
    addEvent(*_ui, events::addedToStage, &AbstractIndeGUI::addToStage);
  }
  raise(UIEvent::MODULE_COMPLETE, overData());
}

void AbstractIndeGUI::exit() {
  close();
  raise(UIEvent::MODULE_EXIT);
}

}  // namespace app::core::Math_core
