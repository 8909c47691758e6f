#include "platform/display/Renderer.h"

#include <utility>

#include "platform/base/Loop.h"
#include "platform/base/Parallel.h"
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

/// The scale of a bitmap from which an item of this shape is drawn while it changes: at or above
/// its own, in steps of a quarter octave, so that a growing or turning item needs few bitmaps and
/// none is reduced by more than the painter's filter can take.
double scaleFor(const Transform& shape) {
  const double largest = std::max(std::hypot(shape.a, shape.b), std::hypot(shape.c, shape.d));
  return largest <= 0 ? 0 : std::exp2(std::ceil(std::log2(largest) * 4) / 4);
}

/// What the bitmap of an item that stands still is kept by.
std::uint64_t keyOf(const DrawItem& item) {
  const Transform& t = item.transform;
  return hashOf(item.drawable->id(), t.a, t.b, t.c, t.d, hashOfTint(item.tint));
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

bool Renderer::hides(const DrawItem& item, const Bitmap& bitmap, QRect extent) {
  return bitmap.scale == 0 && item.alpha >= 1 &&
         (bitmap.opaque.translated(originOf(item)) & item.clip).contains(extent);
}

QRect Renderer::reachOf(const DrawItem& item, const Bitmap* bitmap) {
  return bitmap && bitmap->scale == 0 ? bitmap->box.translated(originOf(item)) & item.clip
                                      : item.box;
}

bool Renderer::isCurrent() const {
  return _frame > 0 && _changesSeen == display::changes && _drawnTransformed.empty();
}

QRegion Renderer::update(const Stage& stage) {
  const Transform toDevice = Transform::scaling(stage.density(), stage.density());
  const QRect view = pixelsOf(toDevice.map(stage.localBounds()));
  const bool sameGround = view == _view && stage.color() == _background;
  // Nothing shown has changed since the last frame: a screen at rest costs next to nothing.
  if (sameGround && std::exchange(_changesSeen, display::changes) == display::changes &&
      _frame > 0 && _drawnTransformed.empty()) {
    return {};
  }
  const DrawList before = std::exchange(_items, flatten(stage, toDevice, view));
  _view = view;
  _background = stage.color();
  ++_frame;
  _shownBefore.clear();
  for (const auto& item : before) {
    _shownBefore.insert(item.drawable->id());
  }
  _shapesBefore = std::exchange(_shapes, {});
  for (const auto& item : _items) {
    _shapes.insert(keyOf(item));
  }
  if (!sameGround) {
    _drawnTransformed.clear();
    return QRegion(view);
  }
  // What was drawn from a bitmap of another scale, as a step of a change, is drawn again from its
  // own once it has come to rest.
  QRegion region = changesSince(before);
  for (const auto& item : _items) {
    if (_drawnTransformed.contains(item.fingerprint())) {
      region += item.box;
    }
  }
  _drawnTransformed.clear();
  return region;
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
// further, is then copied, not drawn anew from its shapes every frame. One that keeps turning or
// growing has a new key each frame and is drawn, transformed, from a bitmap at a scale near its
// own.
Renderer::Bitmap* Renderer::bitmapOf(const DrawItem& item) {
  const Transform shape = shapeOf(item);
  const auto key = keyOf(item);
  Bitmap& bitmap = _bitmaps[key];
  if (bitmap.firstUse == 0) {
    bitmap.firstUse = _frame;
    const Rect ink = shape.map(item.drawable->inkBounds());
    bitmap.box = pixelsOf(ink);
    // A picture known to be opaque hides what lies beneath it before it is drawn, in the pixels
    // that lie wholly within it.
    if (item.drawable->isOpaque() && shape.b == 0 && shape.c == 0 && shape.a > 0 && shape.d > 0) {
      const QPoint first(static_cast<int>(std::ceil(ink.x)), static_cast<int>(std::ceil(ink.y)));
      const QPoint end(static_cast<int>(std::floor(ink.x + ink.width)),
                       static_cast<int>(std::floor(ink.y + ink.height)));
      bitmap.opaque = QRect(first, end - QPoint(1, 1));
    }
  }
  bitmap.source = item.drawable;
  bitmap.lasting = item.drawable->isLasting();
  bitmap.lastUse = _frame;
  // A new shape of something shown the frame before is a step of a change, unlikely to come
  // again: it is drawn from a bitmap at a scale near its own.
  const bool isChanging = bitmap.image.isNull() && !_shapesBefore.contains(key) &&
                          _shownBefore.contains(item.drawable->id());
  if (!bitmap.image.isNull() && shape.b == 0 && shape.c == 0 && shape.a == shape.d && shape.a > 0) {
    _upright[hashOf(item.drawable->id(), hashOfTint(item.tint))] = {key, shape.a};
  }
  if (isChanging) {
    Bitmap& scaled = scaledBitmapOf(item);
    return scaled.scale > 0 ? &scaled : nullptr;
  }
  return &bitmap;
}

Renderer::Bitmap& Renderer::scaledBitmapOf(const DrawItem& item) {
  const double scale = scaleFor(shapeOf(item));
  Bitmap& bitmap = _bitmaps[hashOf(item.drawable->id(), scale, hashOfTint(item.tint), 1)];
  if (bitmap.firstUse == 0) {
    bitmap.firstUse = _frame;
    bitmap.scale = scale;
    bitmap.box = pixelsOf(Transform::scaling(scale, scale).map(item.drawable->inkBounds()));
    // A picture that starts to turn or grow from where it stood upright already has a bitmap near
    // the scale wanted: shared, it spares drawing one at the start of every change.
    const auto upright = _upright.find(hashOf(item.drawable->id(), hashOfTint(item.tint)));
    const auto found =
        upright == _upright.end() ? _bitmaps.end() : _bitmaps.find(upright->second.key);
    const Transform shape = shapeOf(item);
    const double wanted = std::max(std::hypot(shape.a, shape.b), std::hypot(shape.c, shape.d));
    if (found != _bitmaps.end() && !found->second.image.isNull() && found->second.scale == 0 &&
        upright->second.scale >= wanted / 1.25 && upright->second.scale <= wanted * 2) {
      bitmap.image = found->second.image;
      bitmap.box = found->second.box;
      bitmap.scale = upright->second.scale;
    }
  }
  bitmap.source = item.drawable;
  bitmap.lasting = item.drawable->isLasting();
  bitmap.lastUse = _frame;
  return bitmap;
}

bool Renderer::shouldCache(const Bitmap& bitmap) const {
  const auto area = [](QRect rect) { return qint64{rect.width()} * rect.height(); };
  return !bitmap.box.isEmpty() && area(bitmap.box) <= 2 * area(_view);
}

void Renderer::fill(Bitmap& bitmap, const DrawItem& item) {
  const Transform shape =
      bitmap.scale > 0 ? Transform::scaling(bitmap.scale, bitmap.scale) : shapeOf(item);
  bitmap.image = rasterize(*item.drawable, shape, item.tint, bitmap.box);
  // Known to be opaque to its edges, it need not be looked at; otherwise its pixels tell.
  const bool wholeOpaque =
      bitmap.scale == 0 && !bitmap.box.isEmpty() && bitmap.opaque == bitmap.box;
  bitmap.opaque = {};
  if (bitmap.scale > 0) {
    // Drawn through a transform, it hides nothing for sure.
    return;
  }
  const QRect whole = bitmap.image.rect();
  if (wholeOpaque || isOpaque(bitmap.image, whole)) {
    bitmap.image.reinterpretAsFormat(QImage::Format_RGB32);
    bitmap.opaque = bitmap.box;
  } else if (isOpaque(bitmap.image, whole.adjusted(1, 1, -1, -1))) {
    bitmap.opaque = bitmap.box.adjusted(1, 1, -1, -1);
  }
}

// The bitmaps that the frame lacks, as far down as the first item known to hide the rest. Those of
// one painting key go to one thread, one after another; those that must be painted on this thread
// are painted here meanwhile.
void Renderer::fillAhead(const QRegion& region) {
  const QRect extent = region.boundingRect();
  std::unordered_map<const void*, Fills> byKey;
  Fills afterwards;
  std::unordered_set<const Bitmap*> wanted;
  for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
    if (!region.intersects(item->box)) {
      continue;
    }
    Bitmap* bitmap = bitmapOf(*item);
    if (!region.intersects(reachOf(*item, bitmap))) {
      continue;  // As a picture whose spare pixel alone lies in the region.
    }
    if (bitmap && bitmap->image.isNull() && shouldCache(*bitmap) && wanted.insert(bitmap).second) {
      (item->drawable->paintsOthers() ? afterwards : byKey[item->drawable->paintingKey()])
          .emplace_back(bitmap, &*item);
    }
    if (bitmap && hides(*item, *bitmap, extent)) {
      break;
    }
  }
  if (wanted.size() < 2) {
    return;
  }

  const auto fillAll = [this](const Fills& work) {
    for (const auto& [bitmap, item] : work) {
      fill(*bitmap, *item);
    }
  };
  // The largest first, so that none is left to start when the rest are done.
  std::vector<std::pair<qint64, const Fills*>> apart;
  for (const auto& [key, work] : byKey) {
    if (key) {
      qint64 area = 0;
      for (const auto& [bitmap, item] : work) {
        area += qint64{bitmap->box.width()} * bitmap->box.height();
      }
      apart.emplace_back(area, &work);
    }
  }
  std::ranges::sort(apart, std::greater{}, [](const auto& entry) { return entry.first; });
  // A picture that cannot be painted there is painted again, and fails, on the main thread.
  const auto here = byKey.find(nullptr);
  inParallel(
      apart.size(),
      [&](std::size_t index) {
        try {
          fillAll(*apart[index].second);
        } catch (...) {
        }
      },
      [&] {
        if (here != byKey.end()) {
          fillAll(here->second);
        }
      });
  fillAll(afterwards);
}

void Renderer::paint(QPainter& painter, const QRegion& region) {
  fillAhead(region);
  // From the top down, as far as the first item that hides the rest.
  const QRect extent = region.boundingRect();
  Visible visible;
  bool covered = false;
  for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
    Bitmap* bitmap = bitmapOf(*item);
    if (covered || !region.intersects(reachOf(*item, bitmap))) {
      continue;
    }
    if (bitmap && bitmap->image.isNull() && shouldCache(*bitmap)) {
      fill(*bitmap, *item);
    }
    visible.emplace_back(&*item, bitmap && !bitmap->image.isNull() ? bitmap : nullptr);
    covered = bitmap && hides(*item, *bitmap, extent);
  }

  for (const auto& [item, bitmap] : visible) {
    if (bitmap && bitmap->scale > 0) {
      _drawnTransformed.insert(item->fingerprint());
    }
  }
  // A large change into an image is copied band by band on several threads; each band has a
  // painter of its own on its rows of the image.
  auto* const target = painter.device()->devType() == QInternal::Image
                           ? static_cast<QImage*>(painter.device())
                           : nullptr;
  const bool onlyBitmaps =
      std::ranges::all_of(visible, [](const auto& entry) { return entry.second != nullptr; });
  const int bands = std::min(4, extent.height() / 128);
  if (!target || !onlyBitmaps || bands < 2 || extent.width() < 256 ||
      !painter.transform().isIdentity() || painter.hasClipping()) {
    composite(painter, region, visible, covered);
    evict();
    return;
  }
  uchar* const pixels = target->bits();
  inParallel(static_cast<std::size_t>(bands), [&](std::size_t band) {
    const int top = extent.top() + extent.height() * static_cast<int>(band) / bands;
    const int bottom = extent.top() + extent.height() * static_cast<int>(band + 1) / bands;
    QImage rows(pixels + qsizetype{top} * target->bytesPerLine(), target->width(), bottom - top,
                target->bytesPerLine(), target->format());
    QPainter into(&rows);
    into.translate(0, -top);
    composite(into, region & QRect(0, top, target->width(), bottom - top), visible, covered);
  });
  evict();
}

void Renderer::composite(QPainter& painter, const QRegion& region, const Visible& visible,
                         bool covered) const {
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
    if (bitmap->scale > 0) {
      drawTransformed(painter, *item, *bitmap, region);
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
}

void Renderer::drawTransformed(QPainter& painter, const DrawItem& item, const Bitmap& bitmap,
                               const QRegion& region) {
  const QTransform base = painter.transform();
  const QTransform transform = QTransform::fromTranslate(bitmap.box.x(), bitmap.box.y()) *
                               QTransform::fromScale(1 / bitmap.scale, 1 / bitmap.scale) *
                               toQt(item.transform) * base;
  painter.setOpacity(item.alpha);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const QRect& part : region) {
    if (const QRect shown = item.box & part; !shown.isEmpty()) {
      painter.setClipRect(shown);
      painter.setTransform(transform);
      painter.drawImage(0, 0, bitmap.image);
      painter.setTransform(base);
    }
  }
  painter.setClipping(false);
  painter.setOpacity(1);
}

// A bitmap of a lasting drawable outlives it within the budget: the same picture made anew, as when
// a screen is built again, finds it.
void Renderer::evict() {
  qint64 letGo = 0;
  std::erase_if(_bitmaps, [this, &letGo](const auto& entry) {
    const Bitmap& bitmap = entry.second;
    const bool goes = bitmap.lastUse < _frame &&
                      (bitmap.image.isNull() || (bitmap.source.expired() && !bitmap.lasting));
    letGo += goes ? bitmap.image.sizeInBytes() : 0;
    return goes;
  });
  std::erase_if(_upright,
                [this](const auto& entry) { return !_bitmaps.contains(entry.second.key); });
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
    const qint64 size = _bitmaps.extract(oldest->second).mapped().image.sizeInBytes();
    excess -= size;
    letGo += size;
  }
  // Bitmaps drawn on the worker threads were taken from those threads' own heaps, which keep what
  // is freed, and a large one's memory is kept for the next of its size: both until the loop comes
  // to rest.
  if (letGo > 0 && Loop::exists()) {
    Loop::current().expectRest();
  }
}

}  // namespace platform
