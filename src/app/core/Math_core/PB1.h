// The movie screens' progress clip, drawn by the application itself. It always takes the presses,
// but over another screen it shows only once the wait has become long enough to notice.
#pragma once

#include "facts/Namespaces.h"
#include "platform/base/Loop.h"
#include "platform/display/Container.h"

namespace app::core::Math_core {

class PB1 final : public Container {
 public:
  PB1();

  /// Empties bar and texts and lays the clip over the stage.
  void begin();
  /// The wait is over: it does not come into sight any more.
  void finish() { _waiting.reset(); }

 private:
  Container& _face;
  Scope _waiting{*this};
};

}  // namespace app::core::Math_core
