// Three ways in, each of another shape, with something behind the right one.
#pragma once

#include "courses/Exhibits.h"

namespace kit::courses {

struct Openings {
  /// Each opening is drawn around the origin at this size, and then stands on `groundLine`.
  static constexpr double size = 210;
  static constexpr double groundLine = 640;

  Figure wanted;
  std::vector<Figure> shapes;
  /// In front of which they stand.
  Art wall;
  std::function<Art(Figure)> closed;
  /// The right one after it was pressed, and what comes out of it then.
  std::function<Art(Figure)> open;
  Art find;
};

/// The buttons "rightBtn", "wrongBtn1" and "wrongBtn2", and the clip "effects" with a frame for
/// each.
Scene chooseOpening(const Openings& openings);

}  // namespace kit::courses
