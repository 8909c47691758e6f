// Figures of flat shapes, solids, angles and fractions. Each comment lists the figure's steps.
#pragma once

#include "kit/figures/Solids.h"
#include "lessons/Figure.h"

namespace kit::lessons {

/// Corners in clockwise order, around the origin.
using Outline = std::vector<Point>;
/// `lean` runs from -1, the apex over the left end, to 1.
Outline triangle(Size size, double lean = 0);
Outline oblong(Size size);
Outline trapezoid(double top, double bottom, double height);

Art filled(const Outline& outline, Color color);
Art oval(Size size, Color color);

/// How many ticks mark each side from the first corner on, as a teacher marks equal sides: sides of
/// one length share a count, the longest one tick, the next two.
std::vector<int> sideTicks(const Outline& outline);
/// A side in chalk, crossed by that many ticks at its middle, or at that share of the way along.
Art tickedSide(Point from, Point to, int ticks, double where = 0.5);
/// The shape with its sides drawn over in chalk, ticked by length.
Art sidesByLength(const Outline& outline, Color color);
/// The shape; its sides, counted and ticked by length, so that the two long and the two short sides
/// of an oblong are told apart; its corners, counted.
Figure sidesAndCorners(const Outline& outline, Color color);
/// How far a line across a shape goes.
enum class Reach { beyond, edgeToEdge };
/// The shape; a dashed fold at each of these angles from the upright, in white chalk, as it is no
/// answer. `edgeToEdge`, the lines are its widths, measured from edge to edge and drawn solid,
/// each ticked by its length as equal sides are, so that the ticks tell whether they are alike.
Figure folds(const Art& shape, const std::vector<double>& degrees, Reach reach = Reach::beyond);
/// The solid; its six faces, one by one.
Figure sixFaces(const Block& block, Color color);
/// A right angle has its little square, any other an arc.
Art angle(double degrees, double armLength = 150);

/// A disc or a strip in equal parts, of which the first `shaded` are coloured.
Art pie(int shaded, int parts, double diameter = 200);
Art strip(int shaded, int parts, double width = 420);
Art fraction(int numerator, int denominator, Color color = chalk::white);
/// The disc in its parts; some are coloured; the fraction.
Figure fractionOfPie(int shaded, int parts);

/// Squares on a grid, a text for each row with "#" for a square.
using Tiles = std::vector<std::string>;
/// The shape; the edges around it, counted along them, after `pause` steps of their own.
Figure edgesCounted(const Tiles& tiles, Color color = colors::blue, int pause = 0);
/// A bed of greens, a square of soil for each; a stretch of fence along each edge around it,
/// counted as it is put up.
Figure fencedPlot(const Tiles& tiles);
/// The shape; the edges around it, counted; the perimeter.
Figure perimeter(const Tiles& tiles);
/// The shape; its squares, counted; the area.
Figure area(const Tiles& tiles);
/// The same, with one square ringed and named 1 square centimetre before the squares are counted.
Figure areaFromOneSquare(const Tiles& tiles);
Art tiled(const Tiles& tiles, Color color = colors::blue);

}  // namespace kit::lessons
