#include <gmock/gmock.h>

#include <csignal>

#include "kit/BuildRun.h"
#include "platform/runtime/Runtime.h"

// What the font libraries and Qt's plug-ins keep for the life of the process.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer asks for this name
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libfreetype\nleak:libcups\n";
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer asks for this name
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

int main(int argc, char** argv) {
  // The test clients write to sockets that the server may just have closed, as it closes idle and
  // silent connections; that is an error to report, not a reason to end the run.
  std::signal(SIGPIPE, SIG_IGN);
  testing::InitGoogleMock(&argc, argv);
  const platform::Toolkit toolkit(platform::Toolkit::Screen::None);
  // As a build has: the tests that make sounds start the dictionary program once, and voice each
  // syllable once.
  const kit::BuildRun run({});
  return RUN_ALL_TESTS();
}
