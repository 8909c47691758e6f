// The display list flattened into what is to be painted, back to front, in device pixels.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/QtBridge.h"

namespace platform {

struct DrawItem {
  /// Equal for items that paint the same pixels.
  std::uint64_t fingerprint() const;

  Ptr<const Drawable> drawable;
  Transform transform;
  double alpha = 1;
  Tint tint;
  QRect clip;
  /// The pixels that it may touch.
  QRect box;
};
using DrawList = std::vector<DrawItem>;

/// `transform` stands in for the root's own pose. What lies outside `view` is left out.
DrawList flatten(const DisplayObject& root, const Transform& transform, QRect view);

/// The drawable as an image of the pixels in `box`.
QImage rasterize(const Drawable& drawable, const Transform& transform, const Tint& tint, QRect box);
void paintFromVectors(QPainter& painter, const DrawItem& item);
void paintFromVectors(QPainter& painter, const DrawList& items);

/// Folds values into one hash.
template <class... Values>
std::uint64_t hashOf(const Values&... values) {
  std::uint64_t hash = 0;
  ((hash = (hash ^ (hash >> 29) ^ std::hash<Values>{}(values)) * 0x9E3779B97F4A7C15ULL + 1), ...);
  return hash;
}

inline std::uint64_t hashOfTint(const Tint& tint) {
  return tint ? hashOf(tint->rgb, tint->alpha) : 0;
}

}  // namespace platform
