/*
 * Reads a figure from rows of text, measures it, flips it and draws it. Nearly all of it rests on
 * `has`, which treats places outside the grid as empty. `outline` uses that to find the border,
 * `perimeter` counts the border's edges, and `drawn` strokes them over the squares.
 */
#include "screens/generated/Tiles.h"

#include "kit/Theme.h"

namespace kit::generated {

Tiles::Tiles(const char* rows) : _rows(split(rows, '/')) {
  for (const std::string& row : _rows) {
    // Equal rows let `width` look at the first one alone and keep `has` within each string.
    if (row.size() != _rows.front().size()) {
      throw BuildError("the rows of ", rows, " differ in length");
    }
  }
}

bool Tiles::has(int column, int row) const {
  return column >= 0 && column < width() && row >= 0 && row < height() && _rows[row][column] == '#';
}

int Tiles::area() const {
  int squares = 0;
  for (const std::string& row : _rows) {
    squares += static_cast<int>(std::ranges::count(row, '#'));
  }
  return squares;
}

std::vector<std::pair<Point, Point>> Tiles::outline() const {
  std::vector<std::pair<Point, Point>> edges;
  // Runs one past the last row and column, where the bottom and right edges are found. Each place
  // checks just its top and left side, so no edge comes twice: a single square gives 4. The rim of
  // a hole counts too.
  for (int row = 0; row <= height(); ++row) {
    for (int column = 0; column <= width(); ++column) {
      if (has(column, row) != has(column, row - 1)) {
        edges.push_back({{column, row}, {column + 1, row}});
      }
      if (has(column, row) != has(column - 1, row)) {
        edges.push_back({{column, row}, {column, row + 1}});
      }
    }
  }
  return edges;
}

int Tiles::perimeter() const {
  return static_cast<int>(outline().size());
}

Tiles Tiles::mirrored() const {
  Tiles image = *this;
  for (std::string& row : image._rows) {
    std::ranges::reverse(row);
  }
  return image;
}

Tiles Tiles::upsideDown() const {
  Tiles image = *this;
  std::ranges::reverse(image._rows);
  return image;
}

Art Tiles::drawn(double side, Color color, int margin) const {
  Art art;
  // A margin starts at negative places, so the figure's own corner stays at the origin.
  for (int row = -margin; row < height() + margin; ++row) {
    for (int column = -margin; column < width() + margin; ++column) {
      const Color fill = has(column, row) ? color.lighter(0.25) : colors::white;
      art.rect({column * side, row * side, side, side}, Style(fill).outlined(fill.darker(0.25), 2));
    }
  }
  // Drawn after all the squares, which would otherwise cover half of the line.
  for (const auto& [from, to] : outline()) {
    art.line(from * side, to * side, stroke(colors::ink, side / 10));
  }
  return art;
}

}  // namespace kit::generated
