// The figures of the tangram, in units of the square piece's side.
#pragma once

#include <array>

#include "kit/Kit.h"

namespace kit::logic {

using Polygon = std::vector<Point>;

struct TangramFigure {
  std::string name;
  /// Two large triangles, the middle one, the parallelogram, a small triangle, the square and the
  /// other small triangle.
  std::array<Polygon, 7> pieces;
  /// How the whole is turned, in degrees.
  double turn = 0;
};

/// Throws BuildError unless each is made of the seven true pieces, none lying on another.
std::vector<TangramFigure> tangramFigures(int level);

}  // namespace kit::logic
