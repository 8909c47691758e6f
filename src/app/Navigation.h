// The two places that screens go back to. Going through here spares them the headers of both.
#pragma once

namespace app {

/// Shows a new maths menu.
void showMenu();
/// Shows a new start screen, which logs in by itself when a login is saved, unless told not to.
void showStartScreen(bool logsIn = true);

/// Whether a window or a movie screen is up, or on its way.
bool isAnyScreenOpen();

/// After a failed screen that has left none open. The first time, the start screen; when the same
/// screen fails again, one that does not lead straight back to it: the start screen without its
/// saved login, or a page that retries the start screen at a tap when that is what failed.
void showAfterFailure(bool failedBefore, bool wasStartScreen);

}  // namespace app
