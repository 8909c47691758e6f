/*
 * Keeps an off-screen RGB image in step with a stage by letting its own renderer report the
 * changed region and repaint only that.
 */
#include "platform/display/FrameBuffer.h"

#include <cstring>

#include "platform/display/Renderer.h"

namespace platform {

struct FrameBuffer::State {
  Renderer renderer;
  QImage image;
  QImage copy;
  std::vector<Rect> changes;
};

FrameBuffer::FrameBuffer() : _state(std::make_unique<State>()) {}

FrameBuffer::~FrameBuffer() = default;

bool FrameBuffer::paint(const Stage& stage) {
  const QRegion changes = _state->renderer.update(stage);
  _state->changes.clear();
  for (const QRect& rect : changes) {
    _state->changes.push_back(fromQt(QRectF(rect)));
  }
  if (changes.isEmpty()) {
    return false;
  }
  // A new size comes with a changed view, for which the renderer reports the whole view, so the
  // zeroed new image is painted over completely.
  if (const QSize size = _state->renderer.view().size(); _state->image.size() != size) {
    _state->image = freshImage(size, QImage::Format_RGB32);
  }
  QPainter painter(&_state->image);
  _state->renderer.paint(painter, changes);
  return true;
}

const std::vector<Rect>& FrameBuffer::lastChanges() const {
  return _state->changes;
}

Ptr<const Picture> FrameBuffer::picture() const {
  return std::make_shared<Picture>(_state->image);
}

void FrameBuffer::copyFrame() {
  // The deep copy made on a new size has memory of its own, so later calls only move bytes.
  if (_state->copy.size() != _state->image.size()) {
    _state->copy = _state->image.copy();
  }
  std::memcpy(_state->copy.bits(), _state->image.constBits(), _state->image.sizeInBytes());
}

}  // namespace platform
