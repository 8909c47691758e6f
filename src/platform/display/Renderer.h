// Paints the stage frame after frame. It repaints only what has changed, and keeps pictures as
// bitmaps at device resolution, within a byte budget: one that stands still or only moves is
// copied from its own bitmap; one that keeps growing or turning is drawn, transformed, from a
// bitmap of it at a scale near its own, which may be the one of where it stood upright, so nothing
// is drawn from its shapes twice.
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
  /// Whether the last frame shows the stage as it is, each picture from a bitmap of its own scale.
  bool isCurrent() const;

 private:
  struct Bitmap {
    std::weak_ptr<const Drawable> source;
    /// Whether a drawable made later may take the source's place.
    bool lasting = false;
    /// Drawn through the item's own transform, from a bitmap at this scale, not copied.
    double scale = 0;
    QImage image;
    /// The image's place, and its part that hides what lies beneath, from the item's origin.
    QRect box;
    QRect opaque;
    std::uint64_t firstUse = 0;
    std::uint64_t lastUse = 0;
  };

  QRegion changesSince(const DrawList& before) const;
  Bitmap* bitmapOf(const DrawItem& item);
  Bitmap& scaledBitmapOf(const DrawItem& item);
  bool shouldCache(const Bitmap& bitmap) const;
  /// The pixels that the item may paint: those of its bitmap where it is copied from one, else its
  /// box, which has a pixel to spare all round.
  static QRect reachOf(const DrawItem& item, const Bitmap* bitmap);
  /// Whether the item, copied from this bitmap, hides all of `extent` beneath it.
  static bool hides(const DrawItem& item, const Bitmap& bitmap, QRect extent);
  void fill(Bitmap& bitmap, const DrawItem& item);
  void fillAhead(const QRegion& region);
  /// The items to copy, from the top down, each with its bitmap or none.
  using Visible = std::vector<std::pair<const DrawItem*, const Bitmap*>>;
  /// Bitmaps to fill, each for the item that it is drawn for.
  using Fills = std::vector<std::pair<Bitmap*, const DrawItem*>>;
  void composite(QPainter& painter, const QRegion& region, const Visible& visible,
                 bool covered) const;
  static void drawTransformed(QPainter& painter, const DrawItem& item, const Bitmap& bitmap,
                              const QRegion& region);
  void evict();

  DrawList _items;
  QRect _view;
  Color _background;
  std::uint64_t _frame = 0;
  std::uint64_t _changesSeen = 0;
  std::unordered_map<std::uint64_t, Bitmap> _bitmaps;
  /// The drawables that the frame before showed.
  std::unordered_set<std::uint64_t> _shownBefore;
  /// The bitmap keys of the items of this frame and of the one before.
  std::unordered_set<std::uint64_t> _shapes;
  std::unordered_set<std::uint64_t> _shapesBefore;
  /// For each drawable and tint, its latest bitmap that stands upright, and at what scale.
  struct Upright {
    std::uint64_t key;
    double scale;
  };
  std::unordered_map<std::uint64_t, Upright> _upright;
  /// The fingerprints of the items that the last frame drew transformed.
  std::unordered_set<std::uint64_t> _drawnTransformed;
};

}  // namespace platform
