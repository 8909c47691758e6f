/*
 * Builds the seven-piece figures for a level and proves each one before handing it out. Two
 * helpers hold a fixed arrangement of the five lesser pieces, so a figure based on one of them
 * adds just its two large triangles; the other figures list all seven pieces. tangramFigures picks
 * a list and runs check over it, which measures every piece against the true set and then tests
 * each pair for overlap. The order of the pieces matters throughout, because check finds the
 * expected area and perimeter by position.
 */
#include "logic/TangramFigures.h"

#include <numbers>

namespace kit::logic {
namespace {

/// The diagonal of the square, and half of it.
constexpr double d = std::numbers::sqrt2;
// A side of length 1 turned by 45 degrees spans h across and h down, which is how the cat's
// slanted small pieces keep their true size.
constexpr double h = d / 2;
// Coordinates holding sqrt2 are rounded, so areas, perimeters and touching sides are compared with
// this slack and not for equality.
constexpr double tolerance = 1e-6;

Polygon square(Point corner) {
  return {corner, corner + Point{1, 0}, corner + Point{1, 1}, corner + Point{0, 1}};
}

/// The five lesser pieces fill the square from (0, 0) to (2, 2).
TangramFigure aroundBlock(std::string name, Polygon large, Polygon otherLarge, double turn = 0) {
  return {std::move(name),
          {std::move(large), std::move(otherLarge), Polygon{{0, 2}, {2, 2}, {1, 1}},
           Polygon{{1, 0}, {2, 1}, {2, 2}, {1, 1}}, Polygon{{0, 1}, {1, 1}, {0, 2}}, square({0, 0}),
           Polygon{{1, 0}, {2, 0}, {2, 1}}},
          turn};
}

/// The five lesser pieces make a hull whose deck runs from (0, 0) to (5, 0).
TangramFigure aroundHull(std::string name, Polygon large, Polygon otherLarge, double turn = 0) {
  return {std::move(name),
          {std::move(large), std::move(otherLarge), Polygon{{3, 0}, {5, 0}, {4, 1}},
           Polygon{{2, 0}, {3, 0}, {4, 1}, {3, 1}}, Polygon{{0, 0}, {1, 0}, {1, 1}}, square({1, 0}),
           Polygon{{2, 0}, {2, 1}, {3, 1}}},
          turn};
}

std::vector<TangramFigure> plainFigures() {
  return {
      aroundHull("帆船", {{2.5, -2.5}, {2.5, -0.5}, {0.5, -0.5}}, {{2.5, -2}, {4.5, 0}, {2.5, 0}}),
      aroundBlock("房子", {{-1, 0}, {1, 0}, {1, -2}}, {{1, 0}, {3, 0}, {1, -2}}),
      aroundBlock("小山", {{2, 0}, {4, 0}, {2, 2}}, {{0, 2}, {2, 2}, {0, 4}}, 45),
      aroundHull("小桥", {{0, 0}, {2, 0}, {0, -2}}, {{5, 0}, {3, 0}, {5, -2}}, 180),
      {"正方形",
       {Polygon{{2, 0}, {2, 2}, {0, 2}}, Polygon{{2, 0}, {4, 2}, {2, 2}},
        Polygon{{1, 3}, {3, 3}, {2, 4}}, Polygon{{3, 2}, {4, 2}, {3, 3}, {2, 3}},
        Polygon{{0, 2}, {1, 2}, {1, 3}}, square({1, 2}), Polygon{{2, 2}, {3, 2}, {2, 3}}},
       45},
  };
}

std::vector<TangramFigure> livelyFigures() {
  // The large triangle starts at height 2 * d and has legs of 2, so its lower side lies at 2 * d +
  // 2.
  constexpr double floor = 2 * d + 2;
  // The duck's second large triangle has its right angle at (3, 4). Its long side is 2 * d, so it
  // lies d higher, at y = 4 - d, and both legs (d, d) measure 2.
  constexpr double back = 4 - d;
  return {
      {"小猫",
       {Polygon{{0, d}, {0, 3 * d}, {d, 2 * d}}, Polygon{{d, 2 * d}, {d, floor}, {d - 2, floor}},
        Polygon{{0, d}, {0, d + 2}, {-1, d + 1}},
        Polygon{{d, floor}, {d + 1, floor}, {d + 2, floor - 1}, {d + 1, floor - 1}},
        Polygon{{0, 0}, {-h, h}, {-h, -h}}, Polygon{{0, 0}, {h, h}, {0, d}, {-h, h}},
        Polygon{{0, 0}, {h, h}, {h, -h}}}},
      {"小鱼",
       {Polygon{{0, 2}, {2, 0}, {2, 2}}, Polygon{{0, 2}, {2, 2}, {2, 4}},
        Polygon{{3, 2.5}, {4, 1.5}, {4, 3.5}}, Polygon{{3, 1.5}, {4, 0.5}, {4, 1.5}, {3, 2.5}},
        Polygon{{2, 0.5}, {2, 1.5}, {3, 1.5}}, square({2, 1.5}),
        Polygon{{2, 2.5}, {3, 2.5}, {2, 3.5}}}},
      {"火箭",
       {Polygon{{0, 0}, {2, 0}, {0, 2}}, Polygon{{2, 0}, {2, 2}, {0, 2}},
        Polygon{{1, -1}, {0, 0}, {2, 0}}, Polygon{{0.5, 3}, {1.5, 3}, {0.5, 4}, {-0.5, 4}},
        Polygon{{0, 1}, {0, 2}, {-1, 2}}, square({0.5, 2}), Polygon{{2, 1}, {2, 2}, {3, 2}}}},
      {"小鸭",
       {Polygon{{1, 2}, {3, 4}, {1, 4}}, Polygon{{3, 4}, {3 - d, back}, {3 + d, back}},
        Polygon{{1, 2}, {1, 4}, {0, 3}},
        Polygon{{2 + d, back}, {3 + d, back}, {4 + d, back - 1}, {3 + d, back - 1}},
        Polygon{{0, 1}, {0, 2}, {-1, 2}}, square({0, 1}), Polygon{{0, 2}, {1, 2}, {0, 3}}}},
      aroundBlock("箭头", {{2, -1}, {2, 1}, {4, 1}}, {{2, 1}, {2, 3}, {4, 1}}, -45),
  };
}

double cross(Point a, Point b) {
  return a.x * b.y - a.y * b.x;
}

// The index wraps round, so the last side runs back to the first corner.
Point sideOf(const Polygon& piece, std::size_t index) {
  return piece[(index + 1) % piece.size()] - piece[index];
}

/// Whether `other` lies wholly beyond one of the sides of `piece`.
bool isBeyondASide(const Polygon& piece, const Polygon& other) {
  // The sign tells which way the corners run, so pieces may be listed in either direction. One
  // turn can speak for the whole outline only because the pieces are convex.
  const double inward = cross(sideOf(piece, 0), sideOf(piece, 1));
  for (std::size_t index = 0; index < piece.size(); ++index) {
    if (std::ranges::all_of(other, [&](Point corner) {
          // Zero means that the corner lies on the side's line, so pieces that merely touch count
          // as apart. In the block, the small triangle's side from (0, 1) to (1, 1) gives the
          // square's corners -1, -1, 0 and 0, so the square is beyond it.
          return cross(sideOf(piece, index), corner - piece[index]) * inward < tolerance;
        })) {
      return true;
    }
  }
  return false;
}

void check(const TangramFigure& figure) {
  constexpr double areas[] = {2, 2, 1, 1, 0.5, 1, 0.5};
  constexpr double perimeters[] = {4 + 2 * d, 4 + 2 * d, 2 + 2 * d, 2 + 2 * d, 2 + d, 4, 2 + d};
  for (std::size_t index = 0; index < figure.pieces.size(); ++index) {
    const Polygon& piece = figure.pieces[index];
    double area = 0;
    double perimeter = 0;
    for (std::size_t side = 0; side < piece.size(); ++side) {
      // The cross products add up to the signed area, negative for one direction of the corners,
      // hence the std::abs below. The unit square at the origin gives 0 + 0.5 + 0.5 + 0 = 1.
      area += cross(piece[side], sideOf(piece, side)) / 2;
      perimeter += sideOf(piece, side).length();
    }
    if (std::abs(std::abs(area) - areas[index]) > tolerance ||
        std::abs(perimeter - perimeters[index]) > tolerance) {
      throw BuildError(figure.name, ": piece ", index, " has the wrong shape");
    }
    // Two convex pieces are apart exactly when a side of one of them has the other wholly beyond
    // it, so both directions must fail before this is an overlap. Starting below `index` meets
    // each pair once.
    for (std::size_t other = 0; other < index; ++other) {
      if (!isBeyondASide(piece, figure.pieces[other]) &&
          !isBeyondASide(figure.pieces[other], piece)) {
        throw BuildError(figure.name, ": pieces ", other, " and ", index, " overlap");
      }
    }
  }
}

}  // namespace

std::vector<TangramFigure> tangramFigures(int level) {
  // Any level other than 1 gets the lively figures.
  auto figures = level == 1 ? plainFigures() : livelyFigures();
  // The check sees the coordinates before `turn` is applied; turning the whole changes neither
  // shapes nor overlaps.
  std::ranges::for_each(figures, check);
  return figures;
}

}  // namespace kit::logic
