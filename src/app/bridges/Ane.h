// The device tools, each made on first use.
#pragma once

#include "app/bridges/ToolOther.h"
#include "app/bridges/ToolPermission.h"

namespace app::bridges {

/// Both throw MissingContext on a device without the extension.
struct Ane {
  static ToolOther& TOther();
  static ToolPermission& TPermission();
};

}  // namespace app::bridges
