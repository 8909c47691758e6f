// The two ways of getting painted frames into a window.
#pragma once

#include <QWindow>

#include "platform/display/Renderer.h"

namespace platform {

class Surface {
 public:
  static bool hasRealGpu();
  /// Both prepare a window that has not been shown yet.
  static std::unique_ptr<Surface> onCpu(QWindow& window);
  static std::unique_ptr<Surface> onOpenGL(QWindow& window);

  virtual ~Surface() = default;
  /// Called once the window has been made, before the first frame.
  virtual void prepare() {}
  /// `changes` are in device pixels.
  virtual void present(Renderer& renderer, const QRegion& changes) = 0;
};

}  // namespace platform
