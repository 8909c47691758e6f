// Paints the stage frame after frame. It repaints only what has changed, and keeps what does not
// change its scale or slant as bitmaps at device resolution, within a byte budget.
#pragma once

#include <QRegion>
#include <unordered_map>
#include <unordered_set>

#include "platform/display/DrawList.h"

namespace platform {

class Stage;

class Renderer {
 public:
  /// Takes in the stage as it is now and gives the device pixels that differ from the last frame.
  QRegion update(const Stage& stage);
  /// Paints that frame, in device pixels.
  void paint(QPainter& painter, const QRegion& region);
  QRect view() const { return _view; }

 private:
  struct Bitmap {
    std::weak_ptr<const Drawable> source;
    QImage image;
    /// The image's place, and its part that hides what lies beneath, from the item's origin.
    QRect box;
    QRect opaque;
    std::uint64_t firstUse = 0;
    std::uint64_t lastUse = 0;
  };

  QRegion changesSince(const DrawList& before) const;
  Bitmap* bitmapOf(const DrawItem& item);
  bool shouldCache(const DrawItem& item, const Bitmap& bitmap) const;
  void fill(Bitmap& bitmap, const DrawItem& item);
  void evict();

  DrawList _items;
  QRect _view;
  Color _background;
  std::uint64_t _frame = 0;
  std::unordered_map<std::uint64_t, Bitmap> _bitmaps;
  /// The drawables that the frame before showed.
  std::unordered_set<std::uint64_t> _shownBefore;
};

}  // namespace platform
