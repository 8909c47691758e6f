// What a display object shows: an unchanging piece of vector art, text or pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Owner.h"

class QPainter;

namespace platform {

class Drawable {
 public:
  Drawable();
  Drawable(const Drawable&) = delete;
  virtual ~Drawable() = default;

  /// Two drawables with one id look the same; the renderer's cache goes by it.
  std::uint64_t id() const { return _id; }
  virtual Rect bounds() const = 0;
  /// Where `paint` may put ink; text can stand out of its box.
  virtual Rect inkBounds() const { return bounds(); }
  virtual void paint(QPainter& painter) const = 0;
  /// Whether a finger at this point touches it.
  virtual bool covers(Point point) const { return bounds().contains(point); }

 protected:
  explicit Drawable(std::uint64_t id) : _id(id) {}

 private:
  std::uint64_t _id;
};

/// An SVG picture whose view box is `bounds`. Throws ContentError when it cannot be read.
Ptr<const Drawable> readSvg(std::string_view svg, Rect bounds);
/// The extent of SVG elements, strokes included.
Rect measureSvg(std::string_view elements);

/// `content` scaled to fill a box of `size`, cut to it, with round corners.
Ptr<const Drawable> croppedToFill(Ptr<const Drawable> content, Size size, double cornerRadius);

}  // namespace platform
