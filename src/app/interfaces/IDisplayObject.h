// What a control of the native stage offers: a position, a size and events.
#pragma once

#include "facts/Namespaces.h"
#include "platform/display/Container.h"

namespace app::interfaces {

using IDisplayObject = Container;

}  // namespace app::interfaces
