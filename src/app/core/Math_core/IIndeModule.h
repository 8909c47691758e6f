// What a host asks of a module that it runs.
#pragma once

#include "facts/Namespaces.h"
#include "platform/base/Events.h"

namespace app::core::Math_core {

class IIndeModule {
 public:
  virtual ~IIndeModule() = default;

  /// Sends the module's events: on stage, complete, left.
  virtual EventSource& dispatcher() = 0;
  /// Runs a completed module once more.
  virtual void again() = 0;
  /// Lets go of the module for good.
  virtual void moduleCleared() = 0;
};

}  // namespace app::core::Math_core
