/*
 * Computes with rectangles, affine transforms, poses and colours, giving new values and changing
 * none. A transform takes a point to (a*x + c*y + tx, b*x + d*y + ty), and the composition,
 * inversion and bounding boxes here all depend on that layout.
 */
#include "platform/base/Geometry.h"

#include <numbers>

namespace platform {

Rect Rect::intersected(Rect other) const {
  const double left = std::max(x, other.x);
  const double top = std::max(y, other.y);
  const Rect common{left, top, std::min(right(), other.right()) - left,
                    std::min(bottom(), other.bottom()) - top};
  // Ranges 0 to 10 and 20 to 30 give a width of -10; such results become the plain empty
  // rectangle.
  return common.isEmpty() ? Rect{} : common;
}

Rect Rect::united(Rect other) const {
  // Only a rectangle with both sides zero counts as nothing. One with width 0 and height 5 still
  // extends the union.
  if (other.size() == Size{}) {
    return *this;
  }
  if (size() == Size{}) {
    return other;
  }
  const double left = std::min(x, other.x);
  const double top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left,
          std::max(bottom(), other.bottom()) - top};
}

// Applies this transform first and `outer` second: a shift by 5 followed by a scale of 2 gives a
// shift of 10.
Transform Transform::then(const Transform& outer) const {
  const Point origin = outer.map(Point{tx, ty});
  return {a * outer.a + b * outer.c,
          a * outer.b + b * outer.d,
          c * outer.a + d * outer.c,
          c * outer.b + d * outer.d,
          origin.x,
          origin.y};
}

Transform Transform::inverted() const {
  const double determinant = a * d - b * c;
  if (std::abs(determinant) < 1e-12) {
    // A flattened transform has no inverse, so every point is sent to one far-off place instead of
    // dividing by almost zero.
    return {0, 0, 0, 0, -1e9, -1e9};
  }
  return {d / determinant,
          -b / determinant,
          -c / determinant,
          a / determinant,
          (c * ty - d * tx) / determinant,
          (b * tx - a * ty) / determinant};
}

// Gives the upright box around the mapped corners. A quarter turn (a 0, b 1, c -1, d 0) takes a 10
// by 4 rectangle at the origin to a 4 by 10 one at (-4, 0).
Rect Transform::map(Rect rect) const {
  const Size size{std::abs(a * rect.width) + std::abs(c * rect.height),
                  std::abs(b * rect.width) + std::abs(d * rect.height)};
  const Point toTopLeft{std::min(0.0, a * rect.width) + std::min(0.0, c * rect.height),
                        std::min(0.0, b * rect.width) + std::min(0.0, d * rect.height)};
  return {map(rect.origin()) + toTopLeft, size};
}

Transform Pose::transform() const {
  if (rotation == 0) {
    return {scaleX, 0, 0, scaleY, position.x, position.y};
  }
  const double sine = std::sin(rotation * std::numbers::pi / 180);
  const double cosine = std::cos(rotation * std::numbers::pi / 180);
  // Scaling comes before rotation, and a positive angle turns the x axis towards positive y.
  return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, position.x, position.y};
}

// Progress beyond 0 to 1 overshoots, except for alpha. Rotation follows the plain numbers, so
// halfway from 350 to 10 is 180.
Pose Pose::between(const Pose& from, const Pose& to, double progress) {
  return {from.position + (to.position - from.position) * progress,
          std::lerp(from.scaleX, to.scaleX, progress), std::lerp(from.scaleY, to.scaleY, progress),
          std::lerp(from.rotation, to.rotation, progress),
          std::clamp(std::lerp(from.alpha, to.alpha, progress), 0.0, 1.0)};
}

Color Color::mixed(Color other, double share) const {
  std::uint32_t result = 0;
  for (const int shift : {16, 8, 0}) {
    // Channels are mixed one by one so that none carries into its neighbour; this needs a share
    // from 0 to 1. Halfway from 0 to 255 is 127.5, rounded to 128.
    const double channel =
        std::lerp(double((rgb >> shift) & 0xFF), double((other.rgb >> shift) & 0xFF), share);
    result |= static_cast<std::uint32_t>(std::lround(channel)) << shift;
  }
  return {result, std::lerp(alpha, other.alpha, share)};
}

}  // namespace platform
