// The real window: shows the stage, feeds it input and moves the clock in step with real time.
#pragma once

#include <string>

#include "platform/base/Loop.h"
#include "platform/display/Stage.h"

namespace platform {

struct WindowOptions {
  /// `Automatic` takes OpenGL where there is a real GPU.
  enum class Painter { Automatic, OpenGL, Cpu };
  std::string title;
  bool fullScreen = true;
  Painter painter = Painter::Automatic;
};

/// What a window shows and moves: the stage that it shows and feeds input to, the loop whose clock
/// it keeps in step with real time, whether files are loading (while they do, the window holds its
/// picture for a moment, so that a progress page never merely flashes), and what to do once its
/// first frame is on the glass.
struct WindowContents {
  Loop& loop;
  Stage& stage;
  std::function<bool()> isLoading;
  Action firstFrameShown;
};

/// Opens the window, calls `start` once the stage has its size, and returns when the window is
/// closed or the process gets SIGINT or SIGTERM. What `start` throws closes the window and is
/// thrown again from here.
void runInWindow(const WindowContents& contents, const WindowOptions& options, const Action& start);

}  // namespace platform
