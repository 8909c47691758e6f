// Reports to the server's error log.
#pragma once

#include <string>

#include "facts/Namespaces.h"

namespace app::core {

struct BugReport {
  /// Posts the text through a queue of its own, whose start stops every sound. Its own failure is
  /// neither shown nor reported.
  static void Log(const std::string& msg);
  static void Info(const std::string&) {}
};

}  // namespace app::core
