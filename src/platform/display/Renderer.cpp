#include "platform/display/Renderer.h"

#include <utility>

#include "platform/display/Stage.h"

namespace platform {
namespace {

/// The cache holds at most this many full frames.
constexpr int budgetInFrames = 6;
/// Beyond this many changed places, one rectangle around all is cheaper.
constexpr int mostSeparateChanges = 24;

QPoint originOf(const DrawItem& item) {
  const auto snap = [](double value) { return qRound(std::clamp(value, -1e7, 1e7)); };
  return {snap(item.transform.tx), snap(item.transform.ty)};
}

/// The item's transform without its move: what its cached bitmap is drawn with.
Transform shapeOf(const DrawItem& item) {
  const Transform& t = item.transform;
  return {t.a, t.b, t.c, t.d, 0, 0};
}

bool isOpaque(const QImage& image, QRect part) {
  for (int y = part.top(); y <= part.bottom(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (!std::all_of(row + part.left(), row + part.right() + 1,
                     [](QRgb p) { return p >= 0xFF000000; })) {
      return false;
    }
  }
  return !part.isEmpty();
}

}  // namespace

QRegion Renderer::update(const Stage& stage) {
  const Transform toDevice = Transform::scaling(stage.density(), stage.density());
  const QRect view = pixelsOf(toDevice.map(stage.localBounds()));
  const DrawList before = std::exchange(_items, flatten(stage, toDevice, view));
  const bool sameGround = view == _view && stage.color() == _background;
  _view = view;
  _background = stage.color();
  ++_frame;
  _shownBefore.clear();
  for (const auto& item : before) {
    _shownBefore.insert(item.drawable->id());
  }
  return sameGround ? changesSince(before) : QRegion(view);
}

// Walks both frames in step. An item is unchanged when the old frame has it after the last match;
// everything else, in either frame, has come, gone, moved or changed its depth.
QRegion Renderer::changesSince(const DrawList& before) const {
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> places;
  for (std::size_t index = 0; index < before.size(); ++index) {
    places[before[index].fingerprint()].push_back(index);
  }
  std::vector<QRect> changes;
  std::size_t next = 0;
  const auto skipTo = [&](std::size_t index) {
    for (; next < index; ++next) {
      changes.push_back(before[next].box);
    }
  };
  for (const auto& item : _items) {
    const auto& candidates = places[item.fingerprint()];
    if (const auto match = std::ranges::lower_bound(candidates, next); match != candidates.end()) {
      skipTo(*match);
      ++next;
    } else {
      changes.push_back(item.box);
    }
  }
  skipTo(before.size());

  QRegion region;
  for (const QRect& change : changes) {
    region =
        changes.size() > mostSeparateChanges ? region.boundingRect() | change : region + change;
  }
  return region;
}

// A turned picture is kept like a scaled one: one that stands at a slant, or moves without turning
// further, is then copied, not drawn anew from its shapes every frame. One that keeps turning has a
// new key each frame and is drawn from its shapes, as a growing one is.
Renderer::Bitmap* Renderer::bitmapOf(const DrawItem& item) {
  const Transform shape = shapeOf(item);
  const auto key =
      hashOf(item.drawable->id(), shape.a, shape.b, shape.c, shape.d, hashOfTint(item.tint));
  Bitmap& bitmap = _bitmaps[key];
  if (bitmap.firstUse == 0) {
    bitmap.firstUse = _frame;
    bitmap.box = pixelsOf(shape.map(item.drawable->inkBounds()));
  }
  bitmap.source = item.drawable;
  bitmap.lastUse = _frame;
  return &bitmap;
}

bool Renderer::shouldCache(const DrawItem& item, const Bitmap& bitmap) const {
  const auto area = [](QRect rect) { return qint64{rect.width()} * rect.height(); };
  const bool isGrowing = bitmap.firstUse == _frame && _shownBefore.contains(item.drawable->id());
  return !isGrowing && area(bitmap.box) <= 2 * area(_view);
}

void Renderer::fill(Bitmap& bitmap, const DrawItem& item) {
  bitmap.image = rasterize(*item.drawable, shapeOf(item), item.tint, bitmap.box);
  const QRect whole = bitmap.image.rect();
  if (isOpaque(bitmap.image, whole)) {
    bitmap.image.reinterpretAsFormat(QImage::Format_RGB32);
    bitmap.opaque = bitmap.box;
  } else if (isOpaque(bitmap.image, whole.adjusted(1, 1, -1, -1))) {
    bitmap.opaque = bitmap.box.adjusted(1, 1, -1, -1);
  }
}

void Renderer::paint(QPainter& painter, const QRegion& region) {
  // From the top down, as far as the first item that hides the rest.
  const QRect extent = region.boundingRect();
  std::vector<std::pair<const DrawItem*, const Bitmap*>> visible;
  bool covered = false;
  for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
    Bitmap* bitmap = bitmapOf(*item);
    if (covered || !region.intersects(item->box)) {
      continue;
    }
    if (bitmap && bitmap->image.isNull() && shouldCache(*item, *bitmap)) {
      fill(*bitmap, *item);
    }
    visible.emplace_back(&*item, bitmap && !bitmap->image.isNull() ? bitmap : nullptr);
    covered = bitmap && item->alpha >= 1 &&
              (bitmap->opaque.translated(originOf(*item)) & item->clip).contains(extent);
  }

  // Bitmaps go rectangle by rectangle: under a clip of several, Qt copies them span by span and
  // waits for its thread pool, which takes several times as long.
  for (const QRect& part : covered ? QRegion() : region) {
    painter.fillRect(part, toQt(_background));
  }
  for (auto entry = visible.rbegin(); entry != visible.rend(); ++entry) {
    const auto [item, bitmap] = *entry;
    if (!bitmap) {
      painter.setClipRegion(region & item->box);
      paintFromVectors(painter, *item);
      painter.setClipping(false);
      continue;
    }
    const QRect placed = bitmap->box.translated(originOf(*item));
    painter.setOpacity(item->alpha);
    for (const QRect& part : region) {
      if (const QRect shown = placed & item->clip & part; !shown.isEmpty()) {
        painter.drawImage(shown.topLeft(), bitmap->image, shown.translated(-placed.topLeft()));
      }
    }
    painter.setOpacity(1);
  }
  evict();
}

void Renderer::evict() {
  std::erase_if(_bitmaps, [this](const auto& entry) {
    const Bitmap& bitmap = entry.second;
    return bitmap.lastUse < _frame && (bitmap.image.isNull() || bitmap.source.expired());
  });
  qint64 excess = -qint64{budgetInFrames} * 4 * _view.width() * _view.height();
  std::vector<std::pair<std::uint64_t, std::uint64_t>> unused;
  for (const auto& [key, bitmap] : _bitmaps) {
    excess += bitmap.image.sizeInBytes();
    if (bitmap.lastUse < _frame) {
      unused.emplace_back(bitmap.lastUse, key);
    }
  }
  std::ranges::sort(unused);
  for (auto oldest = unused.begin(); excess > 0 && oldest != unused.end(); ++oldest) {
    excess -= _bitmaps.extract(oldest->second).mapped().image.sizeInBytes();
  }
}

}  // namespace platform
