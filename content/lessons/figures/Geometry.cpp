/*
 * Builds outlines, angles, fractions, solids and shapes made of squares, and figures that count
 * their sides, corners, faces or squares. The outlines made here list their corners clockwise, and
 * the last is joined to the first; the numbering beside the sides relies on that direction. Shapes
 * of squares stay in whole grid units while tileCorners and outerEdges work on them, and are
 * multiplied by `tile` only for drawing, so marks and squares land on the same places. Equal
 * lengths get equal ticks through sideTicks, for sides as well as for folds.
 */
#include "lessons/figures/Geometry.h"

#include <algorithm>
#include <functional>
#include <numbers>

namespace kit::lessons {
namespace {

constexpr double tile = 76;

/// Clockwise from straight up.
Point toward(double degrees, double length) {
  // y grows downward, hence the minus: 0 degrees gives {0, -length} and 90 degrees gives {length,
  // 0}.
  const double radians = degrees * std::numbers::pi / 180;
  return Point{std::sin(radians), -std::cos(radians)} * length;
}

Style painted(Color color) {
  return Style(color).outlined(color.lighter(0.5), 4);
}

// The direction may not be zero, as there would be no length to divide by. Two neighbouring
// corners of an outline therefore have to differ before their side is ticked.
Point unit(Point direction) {
  return direction * (1 / direction.length());
}

Style partStyle(bool isShaded) {
  return Style(isShaded ? colors::orange : colors::white).outlined(colors::ink, 3);
}

Art numberedDot(int number, Color color) {
  return Art().circle({}, 22, color).text(concat(number), {}, 30, colors::ink, Face::Bold);
}

// A place off the grid counts as empty, so callers may ask about neighbours at -1. The row is
// checked before tiles[row] is read, and each row has its own length, so rows may be uneven.
bool hasTile(const Tiles& tiles, int column, int row) {
  return row >= 0 && row < std::ssize(tiles) && column >= 0 && column < std::ssize(tiles[row]) &&
         tiles[row][column] == '#';
}

// The upper left corner of each square, in reading order. That order is also the one in which the
// area figures number the squares.
std::vector<Point> tileCorners(const Tiles& tiles) {
  std::vector<Point> corners;
  for (int row = 0; row < std::ssize(tiles); ++row) {
    for (int column = 0; column < std::ssize(tiles[row]); ++column) {
      if (hasTile(tiles, column, row)) {
        corners.emplace_back(column, row);
      }
    }
  }
  return corners;
}

/// The clockwise edges that have a square on their right only, each as its start and direction.
std::vector<std::pair<Point, Point>> outerEdges(const Tiles& tiles) {
  std::vector<std::pair<Point, Point>> edges;
  for (const Point square : tileCorners(tiles)) {
    Point start = square;
    // Goes around the square from its upper left corner: top, right, bottom, left. The neighbour
    // across an edge lies at {along.y, -along.x}; for the top edge {1, 0} this is {0, -1}, the
    // square above. `start` moves on even when an edge is skipped.
    for (const Point along : {Point{1, 0}, Point{0, 1}, Point{-1, 0}, Point{0, -1}}) {
      const Point outside = square + Point{along.y, -along.x};
      if (!hasTile(tiles, static_cast<int>(outside.x), static_cast<int>(outside.y))) {
        edges.emplace_back(start, along);
      }
      start = start + along;
    }
  }
  // Into the order of a walk around the shape.
  for (auto edge = edges.begin(); edge + 1 < edges.end(); ++edge) {
    std::iter_swap(edge + 1, std::find_if(edge + 1, edges.end(), [&](const auto& other) {
                     return other.first == edge->first + edge->second;
                   }));
  }
  return edges;
}

}  // namespace

Outline triangle(Size size, double lean) {
  // `lean` moves the apex by that share of half the width: 0 puts it over the middle, 1 over the
  // right corner and -1 over the left, each of the last two giving a right angle.
  const Point half{size.width / 2, size.height / 2};
  return {{lean * half.x, -half.y}, half, {-half.x, half.y}};
}

Outline oblong(Size size) {
  return trapezoid(size.width, size.width, size.height);
}

Outline trapezoid(double top, double bottom, double height) {
  // Clockwise from the upper left, centred on the origin. oblong relies on this too, with top and
  // bottom equally wide.
  return {{-top / 2, -height / 2},
          {top / 2, -height / 2},
          {bottom / 2, height / 2},
          {-bottom / 2, height / 2}};
}

Art filled(const Outline& outline, Color color) {
  return Art().polygon(outline, painted(color));
}

Art oval(Size size, Color color) {
  return Art().ellipse({}, {size.width / 2, size.height / 2}, painted(color));
}

std::vector<int> sideTicks(const Outline& outline) {
  std::vector<double> sides;
  // Entry i belongs to the side from corner i to the next one, and the remainder leads the last
  // side back to the first corner.
  for (std::size_t index = 0; index < outline.size(); ++index) {
    const Point along = outline[(index + 1) % outline.size()] - outline[index];
    sides.push_back(std::hypot(along.x, along.y));
  }
  // The lengths that occur, longest first, so that two shapes of one kind tick alike.
  std::vector<double> lengths;
  // Lengths less than 1 apart count as the same, which absorbs rounding. A length is kept only if
  // none like it is there yet, so the search below always finds a match.
  for (const double side : sides) {
    if (std::ranges::none_of(lengths, [&](double other) { return std::abs(other - side) < 1; })) {
      lengths.push_back(side);
    }
  }
  std::ranges::sort(lengths, std::greater{});
  std::vector<int> ticks;
  for (const double side : sides) {
    const auto same =
        std::ranges::find_if(lengths, [&](double other) { return std::abs(other - side) < 1; });
    // The rank of the length is the number of ticks: an oblong of 200 by 100 gets 1, 2, 1, 2, and
    // a square gets 1 on each side.
    ticks.push_back(static_cast<int>(same - lengths.begin()) + 1);
  }
  return ticks;
}

Art tickedSide(Point from, Point to, int ticks, double where) {
  constexpr double tickReach = 16;
  constexpr double tickGap = 12;
  const Point along = unit(to - from);
  const Point across{along.y, -along.x};
  Art art = Art().line(from, to, stroke(chalk::white, 7));
  const Point middle = from + (to - from) * where;
  for (int tick = 0; tick < ticks; ++tick) {
    // Spreads the ticks evenly about the chosen point: two lie at -6 and 6, three at -12, 0 and
    // 12. Dividing by 2.0 keeps the halves that an even number needs.
    const Point at = middle + along * ((tick - (ticks - 1) / 2.0) * tickGap);
    art.line(at - across * tickReach, at + across * tickReach, stroke(chalk::white, 5));
  }
  return art;
}

Art sidesByLength(const Outline& outline, Color color) {
  Art art = filled(outline, color);
  const std::vector<int> ticks = sideTicks(outline);
  for (std::size_t index = 0; index < outline.size(); ++index) {
    art.add(tickedSide(outline[index], outline[(index + 1) % outline.size()], ticks[index]));
  }
  return art;
}

Figure sidesAndCorners(const Outline& outline, Color color) {
  const int count = static_cast<int>(outline.size());
  const std::vector<int> ticks = sideTicks(outline);
  Figure figure;
  figure.draw(filled(outline, color)).next(Pace::Spoken);
  for (int index = 0; index < count; ++index) {
    const Point from = outline[index];
    const Point to = outline[(index + 1) % count];
    const Point along = unit(to - from);
    // The number stands 46 to the left of the direction of travel, which is outside for a
    // clockwise outline: along a top side {1, 0} it goes straight up. Listed the other way round,
    // the numbers would fall inside the shape.
    figure.draw(tickedSide(from, to, ticks[static_cast<std::size_t>(index)])
                    .add(lettering(concat(index + 1), 46, chalk::white),
                         (from + to) * 0.5 + Point{along.y, -along.x} * 46));
  }
  figure.next(Pace::Spoken);
  // The corners come in a step after all the sides. Dot n sits where side n begins.
  for (int index = 0; index < count; ++index) {
    figure.draw(numberedDot(index + 1, chalk::pink).moved(outline[index]));
  }
  return figure;
}

Figure folds(const Art& shape, const std::vector<double>& degrees, Reach reach) {
  // Widths cross at the middle, so their ticks stand a quarter of the way along.
  constexpr double tickedAt = 0.25;
  const double overshoot = reach == Reach::beyond ? 22 : 0;
  const Rect box = shape.bounds();
  Figure figure;
  figure.put(shape.centred(), {}).next(Pace::Spoken);
  Outline ends;
  for (const double slant : degrees) {
    const Point way = toward(slant, 1);
    // Half the extent of the shape's box in this direction. In a box of 200 by 100, a slant of 0
    // reaches 50 and a slant of 90 reaches 100; in a square of 200, a slant of 45 reaches 141.4,
    // exactly the corner.
    const Point end =
        way * ((std::abs(way.x) * box.width + std::abs(way.y) * box.height) / 2 + overshoot);
    // Two entries for each fold, one end and its opposite, so the loops below go in twos.
    ends.push_back(-end);
    ends.push_back(end);
  }
  // Each width as one side of an outline, so that widths of one length tick alike.
  std::vector<int> ticks;
  if (reach == Reach::edgeToEdge) {
    Outline widths;
    for (std::size_t index = 0; index < ends.size(); index += 2) {
      // Every second side of this outline runs from the origin along one fold and has its length;
      // the side back is just as long and adds no new length. Widths of 200 and 100 tick as 1, 1,
      // 2, 2, so ticks[index] fits the fold that begins at ends[index].
      widths.push_back({});
      widths.push_back(ends[index + 1] - ends[index]);
    }
    ticks = sideTicks(widths);
  }
  for (std::size_t index = 0; index < ends.size(); index += 2) {
    figure.draw(reach == Reach::edgeToEdge
                    ? tickedSide(ends[index], ends[index + 1], ticks[index], tickedAt)
                    : Art().line(ends[index], ends[index + 1], stroke(chalk::white, 5).dashed(12)));
  }
  return figure;
}

Figure sixFaces(const Block& block, Color color) {
  constexpr double shrink = 0.62;
  constexpr double gap = 80;
  const Size top{block.front.width, block.depth};
  const Size side{block.depth, block.front.height};
  const std::tuple<Size, Color, const char*> pairs[] = {{block.front, color, "前后"},
                                                        {top, color.lighter(0.4), "上下"},
                                                        {side, color.darker(0.18), "左右"}};
  // Each face, as it is named, is outlined on the solid: those at the back, the bottom and the
  // left, which the solid hides, dashed.
  const Point back = block.onTop(0, 1) - block.onTop(0, 0);
  const auto front = [&](double across, double down) { return block.onFront(across, down); };
  // The order is front, back, top, bottom, left, right. It has to match `pairs` and the two
  // characters of each name, since one running number picks the outline while pair and row pick
  // the flat face. Faces 1, 3 and 4 are the hidden ones.
  const std::vector<Point> corners[] = {
      {front(0, 0), front(1, 0), front(1, 1), front(0, 1)},
      {front(0, 0) + back, front(1, 0) + back, front(1, 1) + back, front(0, 1) + back},
      {block.onTop(0, 0), block.onTop(0, 1), block.onTop(1, 1), block.onTop(1, 0)},
      {front(0, 1), front(1, 1), front(1, 1) + back, front(0, 1) + back},
      {front(0, 0), front(0, 1), front(0, 1) + back, front(0, 0) + back},
      {block.onSide(0, 0), block.onSide(1, 0), block.onSide(1, 1), block.onSide(0, 1)}};
  // Both rows take the height of the tallest face, so that no pair overlaps: with a front 100 high
  // and a depth of 80, the rows lie 100 * 0.62 + 24 = 86 apart.
  const double rowHeight = std::max(block.front.height, block.depth) * shrink + 24;
  const Rect solid = block.art(color).bounds();
  Figure figure;
  figure.draw(block.art(color)).next(Pace::Spoken);
  double x = solid.right() + gap;
  for (int face = 0; const auto& [size, tone, names] : pairs) {
    for (int row = 0; row < 2; ++row, ++face) {
      const bool isHidden = face == 1 || face == 3 || face == 4;
      figure.draw(Art().polygon(
          corners[face], isHidden ? stroke(chalk::white, 5).dashed(12) : stroke(chalk::white, 7)));
      // The name is written after the scaling, so it keeps its size of 42 while the face shrinks.
      figure.put(filled(oblong(size), tone)
                     .scaled(shrink)
                     .text(characters(names, row, 1), {}, 42, colors::ink),
                 {x + size.width * shrink / 2, solid.centre().y + (row - 0.5) * rowHeight});
    }
    x += size.width * shrink + 24;
  }
  return figure;
}

Art angle(double degrees, double armLength) {
  constexpr double markSize = 34;
  std::vector<Point> mark{{markSize, 0}, {markSize, -markSize}, {0, -markSize}};
  // A right angle keeps the little square; any other gets an arc with a point every 5 degrees,
  // starting at the arm that points right. For 60 degrees that is 13 points, the last on the
  // second arm; multiples of 5 close the arc there.
  if (degrees != 90) {
    mark.clear();
    for (double turn = 0; turn <= degrees; turn += 5) {
      mark.push_back(toward(90 - turn, markSize));
    }
  }
  return Art()
      .polyline(mark, stroke(chalk::pink, 5))
      .polyline({{armLength, 0}, {}, toward(90 - degrees, armLength)}, stroke(chalk::white, 7))
      .circle({}, 8, chalk::yellow);
}

Art pie(int shaded, int parts, double diameter) {
  const double radius = diameter / 2;
  Art art;
  for (int part = 0; part < parts; ++part) {
    // Slices run clockwise from the top, the shaded ones first. Of four, slice 1 goes from 90 to
    // 180 degrees, from the right to the bottom. The 360.0 keeps the division from dropping
    // fractions.
    const Point from = toward(360.0 * part / parts, radius);
    const Point to = toward(360.0 * (part + 1) / parts, radius);
    // The flags 0 0 1 ask for the shorter arc, drawn clockwise, so a slice may take at most half
    // the circle and `parts` has to be at least 2.
    art.path(concat("M0 0L", decimal(from.x), ' ', decimal(from.y), 'A', radius, ' ', radius,
                    " 0 0 1 ", decimal(to.x), ' ', decimal(to.y), 'Z'),
             partStyle(part < shaded));
  }
  return art;
}

Art strip(int shaded, int parts, double width) {
  constexpr double height = 90;
  Art art;
  for (int part = 0; part < parts; ++part) {
    // The parts are laid out from x = 0, and the finished strip is centred afterwards.
    art.rect({width * part / parts, 0, width / parts, height}, partStyle(part < shaded));
  }
  return art.centred();
}

Art fraction(int numerator, int denominator, Color color) {
  return Art()
      .add(lettering(concat(numerator), 72, color), Point{0, -44})
      .line({-36, 0}, {36, 0}, stroke(color, 5))
      .add(lettering(concat(denominator), 72, color), Point{0, 46});
}

Figure fractionOfPie(int shaded, int parts) {
  constexpr double diameter = 260;
  Figure figure;
  // The shaded pie is drawn over the plain one in the next step. Both have the same diameter and
  // number of parts, so the slices coincide and appear to be filled in.
  figure.draw(pie(0, parts, diameter))
      .saying(concat(parts))
      .next()
      .draw(pie(shaded, parts, diameter));
  return figure | Figure().draw(fraction(shaded, parts));
}

Art tiled(const Tiles& tiles, Color color) {
  Art art;
  // The drawing is left where the grid puts it, not centred, because the counting figures lay
  // their edges and dots over it using the same multiples of `tile`.
  for (const Point corner : tileCorners(tiles)) {
    art.rect({corner * tile, {tile, tile}}, Style(color).outlined(colors::white, 3));
  }
  return art;
}

Figure edgesCounted(const Tiles& tiles, Color color, int pause) {
  Figure figure;
  figure.draw(tiled(tiles, color));
  // Each pause adds a step in which nothing new is drawn, between the shape and the counting.
  for (int step = 0; step < pause; ++step) {
    figure.next();
  }
  figure.next(Pace::Spoken);
  int count = 0;
  for (const auto& [start, along] : outerEdges(tiles)) {
    // The middle of the edge, still in grid units until it is multiplied. Each edge is one square
    // long, so the last number is the perimeter: two joined squares give 6.
    const Point middle = (start + along * 0.5) * tile;
    figure.draw(Art()
                    .line(start * tile, (start + along) * tile, stroke(chalk::yellow, 8))
                    .add(numberedDot(++count, chalk::yellow).scaled(0.85), middle));
  }
  return figure;
}

Figure fencedPlot(const Tiles& tiles) {
  constexpr Color soil = 0xB07A4F;
  constexpr Color wood = 0xC8894A;
  constexpr double postSize = 12;
  constexpr double railGap = 14;
  Figure figure;
  Art bed = tiled(tiles, soil);
  for (const Point corner : tileCorners(tiles)) {
    bed.add(picture("leafy-green", tile * 0.7), (corner + Point{0.5, 0.5}) * tile);
  }
  figure.draw(bed).next(Pace::Spoken);
  int count = 0;
  for (const auto& [start, along] : outerEdges(tiles)) {
    const Point from = start * tile;
    const Point to = (start + along) * tile;
    // The rails run a little off the edge on either side, so that the fence stands around the bed.
    const Point across{along.y * railGap, along.x * railGap};
    Art stretch;
    stretch.line(from + across, to + across, stroke(wood, 6))
        .line(from - across, to - across, stroke(wood, 6));
    // Both ends get a post, so each stretch is complete when it appears. Neighbouring stretches
    // draw their shared post twice on the same spot.
    for (const Point post : {from, to}) {
      stretch.rect(Rect::around(post, {postSize * 2, postSize * 2}), wood, 4);
    }
    stretch.add(numberedDot(++count, colors::white).scaled(0.85), (from + to) * 0.5);
    figure.draw(stretch);
  }
  return figure;
}

Figure perimeter(const Tiles& tiles) {
  return edgesCounted(tiles) | line(concat("周长*", outerEdges(tiles).size(), "*厘米"), 58);
}

Figure area(const Tiles& tiles) {
  Figure figure;
  figure.draw(tiled(tiles)).next(Pace::Spoken);
  int count = 0;
  for (const Point corner : tileCorners(tiles)) {
    // Half a square in both directions leads from the corner to the middle. After the loop,
    // `count` holds the area that is written beside the shape.
    figure.draw(numberedDot(++count, chalk::pink).moved((corner + Point{0.5, 0.5}) * tile));
  }
  return figure | line(concat("面积*", count, "*平方厘米"), 58);
}

Figure areaFromOneSquare(const Tiles& tiles) {
  Figure figure;
  figure.draw(tiled(tiles)).next(Pace::Spoken);
  const std::vector<Point> corners = tileCorners(tiles);
  // The first square in reading order, so there must be at least one. Nothing lies in the rows
  // above it, which keeps the label over it clear of the shape.
  const Point first = (corners.front() + Point{0.5, 0.5}) * tile;
  figure
      .draw(Art()
                .rect(Rect::around(first, {tile + 14, tile + 14}), stroke(chalk::pink, 6))
                .text("1平方厘米", first - Point{0, tile * 0.5 + 34}, 30, chalk::pink))
      .next(Pace::Spoken);
  int count = 0;
  // The count starts again with the framed square as number 1, so the square centimetre just shown
  // is part of the total.
  for (const Point corner : corners) {
    figure.draw(numberedDot(++count, chalk::pink).moved((corner + Point{0.5, 0.5}) * tile));
  }
  return figure | line(concat("面积*", count, "*平方厘米"), 58);
}

}  // namespace kit::lessons
