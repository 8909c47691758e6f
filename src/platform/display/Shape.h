// Vector drawing at run time.
#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

class Path {
 public:
  static Path line(Point from, Point to) { return Path().moveTo(from).lineTo(to); }
  static Path rect(Rect rect, double cornerRadius = 0);

  Path& moveTo(Point point) { return add({Verb::Move, point}); }
  Path& lineTo(Point point) { return add({Verb::Line, point}); }
  /// A quadratic curve.
  Path& curveTo(Point control, Point point) { return add({Verb::Curve, point, control}); }
  /// A quarter of an ellipse that rounds off `corner`.
  Path& roundTo(Point corner, Point point) { return add({Verb::Round, point, corner}); }
  Path& close() { return add({Verb::Close}); }

  enum class Verb { Move, Line, Curve, Round, Close };
  struct Step {
    Verb verb;
    Point point;
    Point control;
  };
  const std::vector<Step>& steps() const { return _steps; }

 private:
  Path& add(Step step);
  std::vector<Step> _steps;
};

/// One colour, or a gradient from top to bottom. Even a clear fill takes presses.
struct Fill {
  Color top;
  std::optional<Color> bottom;
  /// What the gradient spans, when not the path's own extent.
  std::optional<Rect> span;
};

/// A line with round ends.
struct Stroke {
  Color color;
  double width = 1;
};

class Shape : public DisplayObject {
 public:
  std::string_view kind() const override { return "shape"; }

  void fill(const Path& path, Fill fill) { draw(path, fill, {}); }
  void stroke(const Path& path, Stroke stroke) { draw(path, {}, stroke); }
  /// Draws over what is there.
  void draw(const Path& path, std::optional<Fill> fill, std::optional<Stroke> stroke);
  void clear() { setDrawable(nullptr); }
};

Ptr<const Drawable> makeDrawing(const Path& path, std::optional<Fill> fill,
                                std::optional<Stroke> stroke);

}  // namespace platform
