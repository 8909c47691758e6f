// The real window: shows the stage, feeds it input and moves the clock in step with real time.
#pragma once

#include <string>

#include "platform/device/Runtime.h"

namespace platform {

struct WindowOptions {
  /// `Automatic` takes OpenGL where there is a real GPU.
  enum class Painter { Automatic, OpenGL, Cpu };
  std::string title;
  bool fullScreen = true;
  Painter painter = Painter::Automatic;
};

/// Opens the window, calls `start` once the stage has its size, and returns when the window is
/// closed or the process gets SIGINT or SIGTERM. What `start` throws closes the window and is
/// thrown again from here.
void runInWindow(Runtime& runtime, const WindowOptions& options, const Action& start);

}  // namespace platform
