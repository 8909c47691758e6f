// The application's own version: every signed request carries it, and the site's version file gives
// it as the newest.
#pragma once

namespace app {

inline constexpr const char* applicationVersion = "3.5";

}  // namespace app
