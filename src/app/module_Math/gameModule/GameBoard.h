// The board of a game, in its own coordinates whatever the size of the stage.
#pragma once

#include "facts/Namespaces.h"
#include "platform/base/Geometry.h"

namespace app::module_Math::gameModule {

inline constexpr Rect gameBoard{0, 0, 1280, 800};

}  // namespace app::module_Math::gameModule
