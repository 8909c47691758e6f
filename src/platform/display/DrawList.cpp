#include "platform/display/DrawList.h"

#include "platform/display/Container.h"

namespace platform {
namespace {

constexpr Point sinking{0, 4};
constexpr Color sunkShade{0x000000, 0.1};

/// Averages each of `count` values, `step` apart, with its neighbours.
void blurRow(uchar* row, int count, qsizetype step, int radius) {
  std::vector<int> sums(count + 1);
  for (int at = 0; at < count; ++at) {
    sums[at + 1] = sums[at] + row[at * step];
  }
  for (int at = 0; at < count; ++at) {
    const int sum = sums[std::min(count, at + radius + 1)] - sums[std::max(0, at - radius)];
    row[at * step] = static_cast<uchar>(sum / (2 * radius + 1));
  }
}

/// The blurred outline of some items. Its id follows from theirs, so it stays cached while they
/// keep their look, wherever they move.
class HaloDrawable final : public Drawable {
 public:
  HaloDrawable(DrawList items, QRect box, const Halo& halo, int radius)
      : Drawable(idOf(items, halo, radius)),
        _items(std::move(items)),
        _box(box),
        _halo(halo),
        _radius(radius) {}

  Rect bounds() const override { return fromQt(_box); }
  // Drawing a shared path sets up the toolkit's cache of it, which is not safe on two threads.
  bool paintsOthers() const override { return true; }

  void paint(QPainter& painter) const override {
    QImage image = clearImage(_box.size());
    {
      QPainter into(&image);
      into.setWindow(_box);
      paintFromVectors(into, _items);
    }
    QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
    for (int pass = 0; pass < 2; ++pass) {
      for (int y = 0; y < alpha.height(); ++y) {
        blurRow(alpha.scanLine(y), alpha.width(), 1, _radius);
      }
      for (int x = 0; x < alpha.width(); ++x) {
        blurRow(alpha.bits() + x, alpha.height(), alpha.bytesPerLine(), _radius);
      }
    }
    for (int y = 0; y < image.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        const double cover = std::min(255.0, alpha.constScanLine(y)[x] * _halo.strength);
        row[x] = qPremultiply(static_cast<QRgb>(cover * _halo.color.alpha) << 24 | _halo.color.rgb);
      }
    }
    painter.drawImage(_box.topLeft(), image);
  }

 private:
  static std::uint64_t idOf(const DrawList& items, const Halo& halo, int radius) {
    std::uint64_t id = hashOf(hashOfTint(halo.color), halo.strength, radius);
    for (const auto& item : items) {
      id = hashOf(id, item.fingerprint());
    }
    return id;
  }

  DrawList _items;
  QRect _box;
  Halo _halo;
  int _radius;
};

/// `state` carries the transform, alpha, tint and clip that the item takes over.
void addItem(DrawList& items, Ptr<const Drawable> drawable, DrawItem state) {
  // Where its bitmap goes, which snaps to whole pixels, and one pixel more for the change of a
  // transformed one.
  Transform snapped = state.transform;
  snapped.tx = std::round(std::clamp(snapped.tx, -1e7, 1e7));
  snapped.ty = std::round(std::clamp(snapped.ty, -1e7, 1e7));
  state.box = pixelsOf(snapped.map(drawable->inkBounds())).adjusted(-1, -1, 1, 1) & state.clip;
  if (!state.box.isEmpty() && !drawable->inkBounds().isEmpty()) {
    state.drawable = std::move(drawable);
    items.push_back(std::move(state));
  }
}

void addContent(DrawList& items, const DisplayObject& object, DrawItem state);

void addHalo(DrawList& items, const DisplayObject& object, DrawItem state) {
  const Halo& halo = *object.halo();
  const Transform placed = state.transform;
  const double scale = std::hypot(placed.a, placed.b);
  const int radius = static_cast<int>(std::clamp(halo.blur * scale / 2, 1.0, 40.0));
  DrawList outline;
  addContent(
      outline, object,
      {.transform = {placed.a, placed.b, placed.c, placed.d}, .clip = {-2000, -2000, 4000, 4000}});
  QRect box;
  for (const auto& item : outline) {
    box |= item.box;
  }
  box += QMargins(2, 2, 2, 2) * radius;
  state.transform = Transform::translation(Point{placed.tx, placed.ty} + halo.offset * scale);
  state.tint.reset();
  addItem(items, std::make_shared<HaloDrawable>(std::move(outline), box, halo, radius), state);
}

void addObject(DrawList& items, const DisplayObject& object, DrawItem state) {
  if (object.tint()) {
    state.tint = object.tint();
  } else if (object.isSunk()) {
    state.tint = sunkShade;
  }
  if (object.halo()) {
    addHalo(items, object, state);
  }
  addContent(items, object, std::move(state));
}

void addContent(DrawList& items, const DisplayObject& object, DrawItem state) {
  const auto* container = dynamic_cast<const Container*>(&object);
  if (container && container->mask()) {
    state.clip &= pixelsOf(state.transform.map(*container->mask()));
  }
  if (auto drawable = object.drawable()) {
    addItem(items, std::move(drawable), state);
  }
  if (!container || state.clip.isEmpty()) {
    return;
  }
  for (const auto& child : container->children()) {
    if (child->isShown() && child->alpha() > 0) {
      Pose pose = child->pose();
      pose.position = pose.position + (child->isSunk() ? sinking : Point{});
      DrawItem inner = state;
      inner.transform = pose.transform().then(state.transform);
      inner.alpha *= std::min(pose.alpha, 1.0);
      addObject(items, *child, std::move(inner));
    }
  }
}

}  // namespace

// By whole pixels of its move: a bitmap is copied to whole pixels, so a slow drift that has not
// reached the next pixel has not changed what shows.
std::uint64_t DrawItem::fingerprint() const {
  return hashOf(drawable->id(), transform.a, transform.b, transform.c, transform.d,
                std::round(transform.tx), std::round(transform.ty), alpha, hashOfTint(tint),
                box.x(), box.y(), box.width(), box.height());
}

DrawList flatten(const DisplayObject& root, const Transform& transform, QRect view) {
  DrawList items;
  addObject(items, root, {.transform = transform, .clip = view});
  return items;
}

QImage rasterize(const Drawable& drawable, const Transform& transform, const Tint& tint,
                 QRect box) {
  QImage image = clearImage(box.size());
  QPainter painter(&image);
  smoothen(painter);
  painter.save();
  painter.setTransform(toQt(transform.then(Transform::translation({-box.x(), -box.y()}))));
  drawable.paint(painter);
  painter.restore();
  if (tint) {
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(image.rect(), toQt(*tint));
  }
  return image;
}

void paintFromVectors(QPainter& painter, const DrawItem& item) {
  painter.save();
  painter.setClipRect(item.box, Qt::IntersectClip);
  if (item.tint || item.alpha < 1) {
    // As one image, or the shapes of a fading picture would show through each other.
    painter.setOpacity(item.alpha);
    painter.drawImage(item.box.topLeft(),
                      rasterize(*item.drawable, item.transform, item.tint, item.box));
  } else {
    smoothen(painter);
    painter.setTransform(toQt(item.transform), true);
    item.drawable->paint(painter);
  }
  painter.restore();
}

void paintFromVectors(QPainter& painter, const DrawList& items) {
  for (const auto& item : items) {
    paintFromVectors(painter, item);
  }
}

}  // namespace platform
