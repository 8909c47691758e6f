// Reading the settings file where a parent may have started the application from a shortcut, with
// no terminal to read what went wrong.
#pragma once

#include <variant>

#include "platform/base/Settings.h"

namespace platform {

/// The settings in `file`, or the built-in ones when it is empty; or why the file cannot be used.
/// Needs no toolkit, so that what depends on the settings can start before the window does.
std::variant<Settings, SettingsError> readSettingsFile(const FilePath& file);

/// Says why the settings cannot be used, in English on the terminal and in Chinese in a window.
/// Needs a Toolkit with a screen.
void explain(const SettingsError& error);

}  // namespace platform
