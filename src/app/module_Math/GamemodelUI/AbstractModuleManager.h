// The base of whatever hosts modules. It is launched, and lives until it has been cleared.
#pragma once

#include "app/com/event/UIEvent.h"
#include "app/core/Math_core/AbstractEventManager.h"
#include "app/core/Math_core/IIndeModule.h"

namespace app::module_Math::GamemodelUI {

class AbstractModuleManager : public core::Math_core::AbstractEventManager,
                              public core::Math_core::IIndeModule {
 public:
  EventSource& dispatcher() final { return *this; }
  /// Runs the first hosted module again.
  void again() final { _indeModules.at(0)->again(); }
  /// Ends the host and its modules, and takes the frozen screen away.
  void moduleCleared() final;
  void abandon() final { moduleCleared(); }

 protected:
  /// Hosts the module; one that is hosted already is ignored.
  void addModuleEvents(const Ptr<IIndeModule>& module);
  /// A hosted module has completed; the event's data is its result.
  virtual void moduleComplete(Event& evt) = 0;
  /// Clears the host and sends `MODULE_EXIT`. It also runs when a hosted module is left.
  void moduleExit();

 private:
  std::vector<Ptr<IIndeModule>> _indeModules;
};

/// Hosts a module that has just been launched. When it completes, it goes with its frozen screen,
/// and `afterwards` runs.
void runModule(Ptr<core::Math_core::IIndeModule> module, Action afterwards);

}  // namespace app::module_Math::GamemodelUI
