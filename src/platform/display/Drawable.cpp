#include "platform/display/Drawable.h"

#include <QCoreApplication>
#include <QSvgRenderer>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <iostream>
#include <mutex>
#include <set>

#include "platform/base/Parallel.h"
#include "platform/base/Recent.h"
#include "platform/base/Text.h"
#include "platform/base/Xml.h"
#include "platform/display/DrawList.h"
#include "platform/display/QtBridge.h"

namespace platform {
namespace {

/// Admits plain shapes only. Qt's reader would follow references, which can name a local file or
/// lead in a circle.
struct PlainSvg : pugi::xml_tree_walker {
  bool for_each(XmlNode& node) override {
    static const std::set<std::string_view> allowed{
        "svg",  "g",        "defs",    "path", "rect",           "circle",        "ellipse",
        "line", "polyline", "polygon", "stop", "linearGradient", "radialGradient"};
    const auto refers = [](pugi::xml_attribute attribute) {
      return contains(attribute.name(), "href");
    };
    return allowed.contains(node.name()) &&
           std::none_of(node.attributes_begin(), node.attributes_end(), refers);
  }
};

/// Whether the picture's first shape is a plain rectangle of one solid colour over all of `box`.
bool startsWithSolidGround(XmlNode svg, Rect box) {
  if (svg.attribute("opacity") || svg.attribute("style")) {
    return false;
  }
  for (const XmlNode node : svg.children()) {
    const std::string_view name = node.name();
    if (node.type() != pugi::node_element || name == "defs") {
      continue;
    }
    if (name != "rect") {
      return false;
    }
    for (const char* changing : {"opacity", "fill-opacity", "style", "transform", "rx", "ry",
                                 "mask", "clip-path", "filter"}) {
      if (node.attribute(changing)) {
        return false;
      }
    }
    const std::string_view fill = node.attribute("fill").as_string();
    const bool solid = (fill.size() == 4 || fill.size() == 7) && fill[0] == '#' &&
                       std::all_of(fill.begin() + 1, fill.end(),
                                   [](char digit) { return std::isxdigit(digit) != 0; });
    const double x = node.attribute("x").as_double();
    const double y = node.attribute("y").as_double();
    return solid && x <= box.x && y <= box.y &&
           x + node.attribute("width").as_double() >= box.x + box.width &&
           y + node.attribute("height").as_double() >= box.y + box.height;
  }
  return false;
}

/// Checked as it is read, but parsed for drawing only when first drawn: most pictures of a package
/// are not on its first screen, and many are never shown at all.
class SvgDrawable final : public Drawable {
 public:
  SvgDrawable(std::string_view svg, Rect bounds, std::uint64_t id)
      : Drawable(id), _bounds(bounds), _svg(svg) {
    const Xml xml = parseXml(svg);
    PlainSvg check;
    if (!xml || contains(svg, "<!") || !xml->root().traverse(check)) {
      throw ContentError("a vector picture is broken");
    }
    _opaque = startsWithSolidGround(xml->document_element(), bounds);
  }

  Rect bounds() const override { return _bounds; }
  void paint(QPainter& painter) const override { renderer().render(&painter, toQt(_bounds)); }
  const void* paintingKey() const override { return this; }
  bool isOpaque() const override { return _opaque; }
  /// About what the parsed picture takes in memory.
  std::size_t size() const { return 16 * _svg.size(); }

  bool covers(Point point) const override {
    if (!_bounds.contains(point) || _bounds.isEmpty()) {
      return false;
    }
    constexpr int side = 96;
    if (_coverage.isNull()) {
      QImage image = clearImage({side, side});
      {
        QPainter painter(&image);
        smoothen(painter);
        renderer().render(&painter, image.rect());
      }
      _coverage = image.convertToFormat(QImage::Format_Alpha8);
    }
    const int x =
        std::min(side - 1, static_cast<int>((point.x - _bounds.x) / _bounds.width * side));
    const int y =
        std::min(side - 1, static_cast<int>((point.y - _bounds.y) / _bounds.height * side));
    return _coverage.constScanLine(y)[x] > 0;
  }

 private:
  /// Parsed on whichever thread first draws it, and then drawn by one thread at a time.
  QSvgRenderer& renderer() const {
    std::call_once(_parsed, [this] {
      _renderer = std::make_unique<QSvgRenderer>();
      if (!_renderer->load(toQtBytes(_svg))) {
        // The check as it was read admits only what the toolkit reads, so this is not expected.
        std::cerr << "mathladder: a vector picture that was read cannot be drawn\n";
      }
      _renderer->setViewBox(toQt(_bounds));
      if (QCoreApplication::instance() && QThread::currentThread() != qApp->thread()) {
        _renderer->moveToThread(qApp->thread());
      }
    });
    return *_renderer;
  }

  Rect _bounds;
  std::string _svg;
  bool _opaque = false;
  mutable std::once_flag _parsed;
  mutable std::unique_ptr<QSvgRenderer> _renderer;
  mutable QImage _coverage;
};

class CroppedDrawable final : public Drawable {
 public:
  CroppedDrawable(Ptr<const Drawable> content, Size size, double radius)
      : Drawable(hashOf(content->id(), size.width, size.height, radius)),
        _content(std::move(content)),
        _size(size),
        _radius(radius) {}

  Rect bounds() const override { return {{}, _size}; }
  const void* paintingKey() const override { return _content->paintingKey(); }
  // Scaled to fill, an opaque picture covers the whole of its frame.
  bool isOpaque() const override { return _radius <= 0 && _content->isOpaque(); }

  void paint(QPainter& painter) const override {
    const Rect inner = _content->bounds();
    if (inner.isEmpty()) {
      return;
    }
    const double scale = std::max(_size.width / inner.width, _size.height / inner.height);
    const auto placeContent = [&](QPainter& into) {
      into.translate(toQt(bounds().centre()));
      into.scale(scale, scale);
      into.translate(toQt(-inner.centre()));
    };
    // Square corners on whole pixels are cut exactly by a clip, with no image in between.
    const QTransform toDevice = painter.transform();
    const QRectF frame = toDevice.mapRect(toQt(bounds()));
    const auto isWhole = [](double at) { return std::abs(at - std::round(at)) < 1e-6; };
    if (_radius <= 0 && toDevice.type() <= QTransform::TxScale && isWhole(frame.left()) &&
        isWhole(frame.top()) && isWhole(frame.right()) && isWhole(frame.bottom())) {
      painter.save();
      painter.resetTransform();
      painter.setClipRect(frame.toRect(), Qt::IntersectClip);
      painter.setTransform(toDevice);
      placeContent(painter);
      _content->paint(painter);
      painter.restore();
      return;
    }
    // Elsewhere, filling with an image brush gives the smooth edge that a clip path would not.
    const double density = std::clamp(std::abs(toDevice.m11()), 0.25, 4.0);
    QImage image =
        clearImage(pixelsOf({0, 0, _size.width * density, _size.height * density}).size());
    {
      QPainter into(&image);
      smoothen(into);
      into.scale(density, density);
      placeContent(into);
      _content->paint(into);
    }
    QBrush brush(image);
    brush.setTransform(QTransform::fromScale(1 / density, 1 / density));
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRoundedRect(toQt(bounds()), _radius, _radius);
  }

 private:
  Ptr<const Drawable> _content;
  Size _size;
  double _radius;
};

std::atomic<std::uint64_t> lastId = 0;

}  // namespace

Drawable::Drawable() : _id(++lastId) {}

// A screen built anew finds the pictures that it had before already read.
constexpr std::size_t svgBudget = 16 << 20;

Ptr<const Drawable> readSvg(std::string_view svg, Rect bounds) {
  const std::uint64_t key =
      hashOf(contentHash(svg), bounds.x, bounds.y, bounds.width, bounds.height);
  return findRecent<SvgDrawable>(
      svgBudget, key, [&] { return std::make_shared<const SvgDrawable>(svg, bounds, key); },
      [](const SvgDrawable& drawable) { return drawable.size(); });
}

void readSvgsAhead(const std::vector<std::pair<std::string_view, Rect>>& pictures) {
  // Without caches, nothing read now would be there to be found.
  if (!Caches::exists()) {
    return;
  }
  // No more than half of what is kept, or the first would be let go before they are asked for.
  std::size_t count = 0;
  for (std::size_t kept = 0; count < pictures.size(); ++count) {
    if ((kept += 16 * pictures[count].first.size()) > svgBudget / 2) {
      break;
    }
  }
  inParallel(count, [&](std::size_t index) {
    try {
      readSvg(pictures[index].first, pictures[index].second);
    } catch (const ContentError&) {
    }
  });
}

Rect measureSvg(std::string_view elements) {
  QSvgRenderer renderer(
      toQtBytes(concat(R"(<svg viewBox="0 0 1 1"><g id="measured">)", elements, "</g></svg>")));
  if (!renderer.isValid()) {
    throw ContentError(concat("a drawing is no valid SVG: ", elements.substr(0, 200)));
  }
  return fromQt(renderer.boundsOnElement("measured"));
}

Ptr<const Drawable> croppedToFill(Ptr<const Drawable> content, Size size, double cornerRadius) {
  return std::make_shared<CroppedDrawable>(std::move(content), size, cornerRadius);
}

}  // namespace platform
