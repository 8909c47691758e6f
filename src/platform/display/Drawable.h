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
  /// Whether the id follows from what it shows, so that a drawable made anew of the same content
  /// has it too and finds the renderer's bitmaps of the one before.
  bool isLasting() const { return _isLasting; }
  virtual Rect bounds() const = 0;
  /// Where `paint` may put ink; text can stand out of its box.
  virtual Rect inkBounds() const { return bounds(); }
  virtual void paint(QPainter& painter) const = 0;
  /// So that pictures can be painted on several threads at once: drawables that give one key share
  /// what they paint from, and are painted one after another. Nothing for one that must be painted
  /// on the main thread, as text must, for the fonts that it shares.
  virtual const void* paintingKey() const { return nullptr; }
  /// Whether it paints other drawables too, which other threads may be painting at the same time:
  /// such a drawable is painted once they are done.
  virtual bool paintsOthers() const { return false; }
  /// Whether a finger at this point touches it.
  virtual bool covers(Point point) const { return bounds().contains(point); }
  /// Whether it paints every point of its bounds without letting anything beneath show through,
  /// as far as can be told before it is painted.
  virtual bool isOpaque() const { return false; }

 protected:
  /// `contentId` must follow from everything that `paint` draws.
  explicit Drawable(std::uint64_t contentId) : _id(contentId), _isLasting(true) {}

 private:
  std::uint64_t _id;
  bool _isLasting = false;
};

/// An SVG picture whose view box is `bounds`. Throws ContentError when it cannot be read.
Ptr<const Drawable> readSvg(std::string_view svg, Rect bounds);
/// Reads these SVG pictures, each with its view box, on several threads, into the calling thread's
/// caches, so that `readSvg` then finds them; without caches it does nothing. One that is broken is
/// left for `readSvg` to report.
void readSvgsAhead(const std::vector<std::pair<std::string_view, Rect>>& pictures);
/// The extent of SVG elements, strokes included.
Rect measureSvg(std::string_view elements);

/// `content` scaled to fill a box of `size`, cut to it, with round corners.
Ptr<const Drawable> croppedToFill(Ptr<const Drawable> content, Size size, double cornerRadius);

}  // namespace platform
