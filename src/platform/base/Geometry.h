// Points, rectangles, affine transforms and colours.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

/// A length that any kind of number converts to, so that `Point{column * 80, 40}` is no narrowing.
struct Length {
  template <class Number>
  requires std::is_arithmetic_v<Number>
  constexpr Length(Number number) : value(static_cast<double>(number)) {}
  double value;
};

struct Point {
  constexpr Point() = default;
  constexpr Point(Length x, Length y) : x(x.value), y(y.value) {}

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator-() const { return {-x, -y}; }
  constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
  double length() const { return std::hypot(x, y); }
  bool operator==(const Point&) const = default;

  double x = 0;
  double y = 0;
};

struct Size {
  constexpr Size() = default;
  constexpr Size(Length width, Length height) : width(width.value), height(height.value) {}
  bool operator==(const Size&) const = default;

  double width = 0;
  double height = 0;
};

struct Rect {
  constexpr Rect() = default;
  constexpr Rect(Length x, Length y, Length width, Length height)
      : x(x.value), y(y.value), width(width.value), height(height.value) {}
  constexpr Rect(Point origin, Size size) : Rect(origin.x, origin.y, size.width, size.height) {}
  static constexpr Rect around(Point centre, Size size) {
    return {centre - Point{size.width / 2, size.height / 2}, size};
  }

  constexpr double right() const { return x + width; }
  constexpr double bottom() const { return y + height; }
  constexpr Point origin() const { return {x, y}; }
  constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
  constexpr Size size() const { return {width, height}; }
  constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
  constexpr Rect moved(Point by) const { return {origin() + by, size()}; }
  constexpr Rect grown(double by) const {
    return {x - by, y - by, width + 2 * by, height + 2 * by};
  }
  constexpr bool contains(Point point) const {
    return point.x >= x && point.x <= right() && point.y >= y && point.y <= bottom();
  }
  constexpr bool contains(Rect other) const {
    return contains(other.origin()) && contains(Point{other.right(), other.bottom()});
  }
  bool overlaps(Rect other) const { return !intersected(other).isEmpty(); }
  Rect intersected(Rect other) const;
  /// The smallest rectangle around both; one without any extent does not count.
  Rect united(Rect other) const;
  bool operator==(const Rect&) const = default;

  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

/// x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
  static Transform translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
  static Transform scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

  /// This transform followed by `outer`.
  Transform then(const Transform& outer) const;
  /// A transform that flattens everything has no inverse; it gives one that maps far out of sight.
  Transform inverted() const;
  Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Rect map(Rect rect) const;
  bool operator==(const Transform&) const = default;

  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;
};

/// Where and how something stands in its parent: scaled, then turned (degrees, clockwise), then
/// moved.
struct Pose {
  Transform transform() const;
  static Pose between(const Pose& from, const Pose& to, double progress);
  bool operator==(const Pose&) const = default;

  Point position;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;
  double alpha = 1;
};

struct Color {
  constexpr Color(std::uint32_t rgb = 0, double alpha = 1) : rgb(rgb), alpha(alpha) {}
  constexpr Color withAlpha(double value) const { return {rgb, value}; }
  Color mixed(Color other, double share) const;
  Color darker(double share = 0.2) const { return mixed({0x000000, alpha}, share); }
  Color lighter(double share = 0.3) const { return mixed({0xFFFFFF, alpha}, share); }
  bool operator==(const Color&) const = default;

  std::uint32_t rgb;
  double alpha;
};

}  // namespace platform
