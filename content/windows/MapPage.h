// One page of the menu's map: a road that winds upwards through a landscape, with a button for
// each level on it.
#pragma once

#include "kit/Component.h"

namespace kit::menu {

/// `page` counts from 0.
Component mapPage(int page);

}  // namespace kit::menu
