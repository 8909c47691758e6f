// Reading the settings file where a parent may have started the application from a shortcut, with
// no terminal to read what went wrong.
#pragma once

#include <optional>

#include "platform/base/Settings.h"

namespace platform {

/// The settings in `file`, or the built-in ones when it is empty. When the file cannot be used,
/// says why in English on the terminal and in Chinese in a window, and gives nothing. Needs a
/// Toolkit with a screen.
std::optional<Settings> readSettingsOrExplain(const FilePath& file);

}  // namespace platform
