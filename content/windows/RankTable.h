// The look that the rankings share, in windows and in movies: a head, ten rows, and page buttons to
// both sides.
#pragma once

#include "kit/Kit.h"

namespace kit::ranks {

struct Column {
  /// The name of its text in a row.
  std::string name;
  std::string heading;
  double width;
};

inline constexpr int rowsPerPage = 10;
inline constexpr double textSize = 26;

/// A cream card with a title on its upper edge.
inline Art titledCard(Rect card, const std::string& title) {
  const Rect ribbon = Rect::around({card.centre().x, card.y}, {300, 76});
  return panel(card, colors::cream, 40)
      .add(panel(ribbon, colors::orange, ribbon.height / 2))
      .text(title, ribbon.centre(), 38, colors::white);
}

inline Art stripe(Rect row) {
  return Art().rect(row, colors::white, row.height / 2);
}

/// Adds a text for each column to a row or a head that lies in `box`.
template <class Parent>
void addCells(Parent& row, Rect box, const std::vector<Column>& columns) {
  for (const Column& column : columns) {
    row.add(column.name, Text("", {box.x, box.y, column.width, box.height}, textSize, colors::ink));
    box.x += column.width;
  }
}

inline Art head(Rect box, const std::vector<Column>& columns) {
  Art art = Art().rect(box, colors::blue, box.height / 2);
  for (const Column& column : columns) {
    art.text(column.heading, {box.x + column.width / 2, box.centre().y}, textSize, colors::white);
    box.x += column.width;
  }
  return art;
}

/// What lies under the rows, to be seen when there are none.
inline Art emptyNote(Rect firstRow) {
  return Art().text("暂无成绩", firstRow.centre(), textSize, colors::ink.lighter(0.4));
}

}  // namespace kit::ranks
