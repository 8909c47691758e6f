// The version check and the self-update.
#pragma once

#include "app/Namespaces.h"

namespace app {

class CheckVer {
 public:
  /// The application's own version.
  static constexpr const char* VerSion = "3.5";
};

}  // namespace app
