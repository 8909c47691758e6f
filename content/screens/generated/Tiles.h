// A figure of unit squares on a grid, which knows its own measures and symmetry.
#pragma once

#include "kit/Art.h"

namespace kit::generated {

class Tiles {
 public:
  /// Rows from the top, separated by "/", with "#" for a square: "##./###".
  Tiles(const char* rows);

  int area() const;
  int perimeter() const;
  Tiles mirrored() const;
  Tiles upsideDown() const;
  bool operator==(const Tiles&) const = default;

  /// On grid paper that reaches `margin` squares beyond the figure, from the origin on.
  Art drawn(double side, Color color, int margin = 0) const;

 private:
  int width() const { return static_cast<int>(_rows.front().size()); }
  int height() const { return static_cast<int>(_rows.size()); }
  bool has(int column, int row) const;
  /// The unit edges between a square and what is none.
  std::vector<std::pair<Point, Point>> outline() const;

  std::vector<std::string> _rows;
};

}  // namespace kit::generated
