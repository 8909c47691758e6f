// Solids as schoolbooks draw them, lit from the upper left.
#pragma once

#include "kit/Art.h"

namespace kit {

/// A cuboid whose front is true to shape and lies around the origin; its depth runs up to the
/// right at half its length.
struct Block {
  static Block cube(double edge) { return {{edge, edge}, edge}; }

  Art art(Color color) const { return art(color, color.lighter(0.4), color.darker(0.18)); }
  Art art(Color frontColor, Color topColor, Color sideColor) const;

  // Places on the faces, for what is painted on them; both shares run from 0 to 1.
  Point onFront(double across, double down) const;
  Point onTop(double across, double back) const;
  Point onSide(double back, double down) const;

  Size front;
  double depth;
};

// Around the origin.
Art sphere(double diameter, Color color);
/// Upright.
Art cylinder(Size size, Color color);
Art cone(Size size, Color color);
/// On a square base.
Art pyramid(Size size, Color color);

}  // namespace kit
