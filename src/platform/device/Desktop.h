// The services of a desktop computer. It has no WeChat and no package installer.
#pragma once

#include "platform/device/Device.h"

namespace platform {

/// A file dialog as the album, the system's print dialog, and the screen saver held off.
void useDesktopServices(Device& device);

}  // namespace platform
