/*
 * Turns paths into Qt painter paths and keeps them, each with its brush and pen, in a drawable
 * that paints them in the order they were added and tells which points they cover. Drawing on a
 * shape builds a new drawable from the old one's figures and puts it in its place, so none is
 * altered once handed out.
 */
#include "platform/display/Shape.h"

#include <QPainterPath>

#include "platform/display/QtBridge.h"

namespace platform {
namespace {

QPainterPath toQt(const Path& path) {
  // A cubic curve comes close to a quarter circle when its control points lie this part of the way
  // to the corner. From (0, 0) round (10, 0) to (10, 10) they are (5.523, 0) and (10, 4.477).
  constexpr double toCircle = 0.5523;
  QPainterPath result;
  for (const auto& step : path.steps()) {
    const QPointF point = platform::toQt(step.point);
    const QPointF control = platform::toQt(step.control);
    const QPointF from = result.currentPosition();
    switch (step.verb) {
      case Path::Verb::Move:
        result.moveTo(point);
        break;
      case Path::Verb::Line:
        result.lineTo(point);
        break;
      case Path::Verb::Curve:
        result.quadTo(control, point);
        break;
      case Path::Verb::Round:
        result.cubicTo(from + (control - from) * toCircle, point + (control - point) * toCircle,
                       point);
        break;
      case Path::Verb::Close:
        result.closeSubpath();
        break;
    }
  }
  return result;
}

class Drawing final : public Drawable {
 public:
  struct Figure {
    QPainterPath path;
    QBrush brush;
    QPen pen{Qt::NoPen};
  };

  void add(const Path& path, const std::optional<Fill>& fill, const std::optional<Stroke>& stroke) {
    Figure& figure = figures.emplace_back(Figure{toQt(path)});
    const Rect extent = fromQt(figure.path.boundingRect());
    if (fill && fill->bottom) {
      // The gradient runs straight down, so only the span's vertical extent counts: with one from
      // 0 to 100, a path from 50 to 100 starts halfway between the colours.
      const Rect span = fill->span.value_or(extent);
      QLinearGradient gradient(0, span.y, 0, span.bottom());
      gradient.setStops({{0, platform::toQt(fill->top)}, {1, platform::toQt(*fill->bottom)}});
      figure.brush = gradient;
    } else if (fill) {
      figure.brush = platform::toQt(fill->top);
    }
    if (stroke) {
      figure.pen = QPen(platform::toQt(stroke->color), stroke->width, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin);
    }
    // Half of the pen's width falls outside the path, and round caps and joins reach no further.
    area = area.united(extent.grown(stroke ? stroke->width / 2 : 0));
  }

  Rect bounds() const override { return area; }

  const void* paintingKey() const override { return this; }

  void paint(QPainter& painter) const override {
    for (const auto& figure : figures) {
      painter.setBrush(figure.brush);
      painter.setPen(figure.pen);
      painter.drawPath(figure.path);
    }
  }

  // The area test comes first and spares building stroke outlines for points outside it. A fill
  // counts by having a brush at all, whatever its colour.
  bool covers(Point point) const override {
    const QPointF at = platform::toQt(point);
    return area.contains(point) && std::ranges::any_of(figures, [&](const Figure& figure) {
             return (figure.brush != Qt::NoBrush && figure.path.contains(at)) ||
                    (figure.pen != Qt::NoPen &&
                     QPainterPathStroker(figure.pen).createStroke(figure.path).contains(at));
           });
  }

  std::vector<Figure> figures;
  Rect area;
};

}  // namespace

Path Path::rect(Rect r, double cornerRadius) {
  // Held to half the shorter side so that corners do not overlap: 15 on a 100 by 20 rectangle
  // becomes 10, and a negative radius becomes 0.
  const double radius = std::max(0.0, std::min({cornerRadius, r.width / 2, r.height / 2}));
  Path path;
  path.moveTo({r.x + radius, r.y}).lineTo({r.right() - radius, r.y});
  path.roundTo({r.right(), r.y}, {r.right(), r.y + radius})
      .lineTo({r.right(), r.bottom() - radius});
  path.roundTo({r.right(), r.bottom()}, {r.right() - radius, r.bottom()});
  path.lineTo({r.x + radius, r.bottom()}).roundTo({r.x, r.bottom()}, {r.x, r.bottom() - radius});
  return path.lineTo({r.x, r.y + radius}).roundTo({r.x, r.y}, {r.x + radius, r.y}).close();
}

Path& Path::add(Step step) {
  _steps.push_back(step);
  return *this;
}

void Shape::draw(const Path& path, std::optional<Fill> fill, std::optional<Stroke> stroke) {
  auto drawing = std::make_shared<Drawing>();
  // With no drawable yet, or one of another kind, the cast gives null and the new drawing starts
  // without figures.
  if (const auto earlier = std::dynamic_pointer_cast<const Drawing>(drawable())) {
    drawing->figures = earlier->figures;
    drawing->area = earlier->area;
  }
  drawing->add(path, fill, stroke);
  setDrawable(drawing);
}

Ptr<const Drawable> makeDrawing(const Path& path, std::optional<Fill> fill,
                                std::optional<Stroke> stroke) {
  auto drawing = std::make_shared<Drawing>();
  drawing->add(path, fill, stroke);
  return drawing;
}

}  // namespace platform
