/*
 * Hosts modules and ends together with them. All hosted modules share the same handlers: a
 * completion goes to the subclass, and a module that is left takes the whole host with it through
 * `moduleExit`. `SingleRun` is a host for one module that calls back after its completion.
 */
#include "app/module_Math/GamemodelUI/AbstractModuleManager.h"

#include "app/com/utils/UtilHelp.h"

namespace app::module_Math::GamemodelUI {

using com::event::UIEvent;

namespace {

class SingleRun final : public AbstractModuleManager {
 public:
  SingleRun(const Ptr<IIndeModule>& module, Action afterwards)
      : _afterwards(std::move(afterwards)) {
    addModuleEvents(module);
  }

 private:
  void moduleComplete(Event&) override {
    // The module and its frozen screen go first, and `MODULE_EXIT` is sent, before the callback
    // starts whatever follows.
    moduleExit();
    _afterwards();
  }

  Action _afterwards;
};

}  // namespace

void AbstractModuleManager::addModuleEvents(const Ptr<IIndeModule>& module) {
  // Adding a module twice would register its handlers twice and clear it twice.
  if (std::ranges::find(_indeModules, module) != _indeModules.end()) {
    return;
  }
  _indeModules.push_back(module);
  EventSource& events = module->dispatcher();
  addEvent(events, UIEvent::MODULE_INTO_STAGE, [] { UtilHelp::clearGlobalBitmap(); });
  addEvent(events, UIEvent::MODULE_COMPLETE, &AbstractModuleManager::moduleComplete);
  addEvent(events, UIEvent::MODULE_EXIT, &AbstractModuleManager::moduleExit);
}

void AbstractModuleManager::moduleCleared() {
  if (hasEnded()) {
    return;
  }
  // The host ends before it clears its modules, so a call that comes back here meanwhile returns
  // at the check above.
  end();
  UtilHelp::clearGlobalBitmap();
  for (const auto& module : _indeModules) {
    module->moduleCleared();
  }
}

void AbstractModuleManager::moduleExit() {
  moduleCleared();
  raise(UIEvent::MODULE_EXIT);
}

void runModule(Ptr<core::Math_core::IIndeModule> module, Action afterwards) {
  launch<SingleRun>(std::move(module), std::move(afterwards));
}

}  // namespace app::module_Math::GamemodelUI
