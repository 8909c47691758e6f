// The two places that screens go back to. Going through here spares them the headers of both.
#pragma once

namespace app {

/// Shows a new maths menu.
void showMenu();
/// Shows a new start screen, which logs in by itself when a login is saved.
void showStartScreen();

/// Whether a window or a movie screen is up, or on its way.
bool isAnyScreenOpen();

}  // namespace app
