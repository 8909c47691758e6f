// The stage painted off screen, exactly as the window's CPU painter does it.
#pragma once

#include "platform/display/Picture.h"

namespace platform {

class Stage;

class FrameBuffer {
 public:
  FrameBuffer();
  ~FrameBuffer();

  /// Brings the image up to date; false when nothing had changed.
  bool paint(const Stage& stage);
  /// The device pixels that the last `paint` redrew.
  const std::vector<Rect>& lastChanges() const;
  Ptr<const Picture> picture() const;
  /// Copies the whole image once: the benchmark's yardstick for this machine.
  void copyFrame();

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace platform
