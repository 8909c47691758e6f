// A movie screen that is run as a module. It sends `MODULE_INTO_STAGE`, `MODULE_COMPLETE` with its
// result, and `MODULE_EXIT`, which also stands for a module that could not be shown.
#pragma once

#include "app/com/event/UIEvent.h"
#include "app/core/Math_core/AbstractGUI.h"
#include "app/core/Math_core/IIndeModule.h"

namespace app::core::Math_core {

/// A completed module lives on, for `again`, until somebody calls `moduleCleared`.
class AbstractIndeGUI : public AbstractGUI, public IIndeModule {
 public:
  EventSource& dispatcher() final { return *this; }
  void again() final;
  void moduleCleared() final { AbstractGUI::abandon(); }

 protected:
  /// Wire `_ui`: after loading, and on every `again`.
  virtual void AbstractIndeControl() {}
  virtual std::any overData() { return {}; }

  /// With `clearLib` the module ends. With `backBtm` a picture of it stays on the stage until a
  /// listener takes that away; without, its movie is hidden.
  void moduleComplete(bool clearLib = false, bool backBtm = true);
  void exit() override;
  /// Leaves without an event.
  void close() { AbstractGUI::exit(); }
  void leaveAfterFailure() override { exit(); }

 private:
  void AbstractControl() final;
  void addToStage() { raise(com::event::UIEvent::MODULE_INTO_STAGE); }
};

}  // namespace app::core::Math_core
