/*
 * Draws scenes for comparing, finding places, reading calendars and clocks, and paying, either as
 * a single Art or as a Figure revealed in steps. The order of calls matters: draw, put, write and
 * saying fill the step that is open, and next opens another, so a call moved past a next shows at
 * a different moment. Coordinates have y growing downward, and the rows and grids start with a
 * middle at the origin and go on by a fixed pitch. Private helpers supply the grid, the headed
 * card and the price tag.
 */
#include "lessons/figures/Everyday.h"

namespace kit::lessons {
namespace {

constexpr Color wood = 0xD99B55;
// Translucent, so that the table shows through. Where a column and a row overlap, two layers cover
// 1 - 0.8 * 0.8 = 0.36 instead of 0.2, which makes the shared cell stand out.
constexpr Color highlight = colors::sun.withAlpha(0.2);

// Each cell is centred on its point, the first on the origin, so callers reach a cell by {column *
// width, row * height} and its corner by going back half a cell. Of 7 columns, index 9 is column 2
// in row 1. With no columns the loop never runs, so nothing is divided by zero.
Art gridOf(int columns, int rows, Size cell) {
  Art art;
  for (int index = 0; index < columns * rows; ++index) {
    art.rect(Rect::around({index % columns * cell.width, index / columns * cell.height}, cell),
             stroke(chalk::pale, 3));
  }
  return art;
}

/// A white card with a coloured heading.
Art headedCard(Size size, Color color, const std::string& heading, const Art& face) {
  constexpr double band = 50;
  // The face is moved down by half the band, which centres it in the space left below. A card 130
  // high runs from -65 to 65 and its band ends at -15, so the middle of the rest is 25.
  const Rect box = Rect::around({}, size);
  return Art()
      .rect(box, colors::white, 14)
      .rect({box.origin(), {size.width, band}}, color, 14)
      .text(heading, {0, box.y + band / 2}, 34, colors::white, Face::Bold)
      .add(face, Point{0, band / 2});
}

/// A price on a white paper tag: the shop's own yellow tag would wear the answers' colours.
Art paperTag(int amount, double width) {
  // The tag is drawn about 200 wide and scaled as a whole, text and outline included, so a width
  // of 160 shrinks everything to 0.8. An amount of more than three characters gets smaller
  // lettering to stay right of the hole.
  const std::string text = amountText(amount);
  return Art()
      .path("M-98 0L-64 -47H86Q98 -47 98 -35V35Q98 47 86 47H-64Z",
            Style(colors::white).outlined(wood, 5))
      .circle({-68, 0}, 8, wood)
      .text(text, {18, 0}, characterCount(text) > 3 ? 44 : 62, colors::ink, Face::Bold)
      .scaled(width / 200);
}

}  // namespace

Figure fromOneLine(const std::vector<Item>& items, Naming naming) {
  constexpr double pitch = 100;
  Figure figure;
  // The line reaches half a pitch beyond the first and last rows: three items stand at 0, 100 and
  // 200, and it runs from -50 to 250. Without items both its ends fall on -50.
  const double bottom = pitch * (static_cast<double>(items.size()) - 0.5);
  figure.draw(Art().line({-6, -pitch / 2}, {-6, bottom}, stroke(chalk::pale, 4).dashed(12)));
  // The word starts 30 to the right of its own item, so the words do not line up with one another
  // when the widths differ.
  const auto word = [](const Item& item, double y) {
    return Art().text(item.label, {item.art.bounds().width + 30, y}, 46, chalk::white,
                      Face::Handwriting, Align::Left);
  };
  // Here y > 0 means that this is not the first item. The first joins the step that already holds
  // the line, so no empty step comes before it. Putting each middle at half its width brings every
  // left end to x = 0.
  for (double y = 0; const Item& item : items) {
    const double width = item.art.bounds().width;
    (y > 0 && naming == Naming::withEach ? figure.next() : figure)
        .put(item.art.centred(), {width / 2, y});
    if (naming == Naming::withEach) {
      figure.draw(word(item, y));
    }
    y += pitch;
  }
  if (naming == Naming::afterAll) {
    // A second pass over the same rows, with y starting again at 0, because no word may come
    // before the last item is placed. Each word opens a step here, the first one too.
    for (double y = 0; const Item& item : items) {
      figure.next().draw(word(item, y));
      y += pitch;
    }
  }
  return figure;
}

Art seesaw(const std::string& heavier, const std::string& lighter, Size sizes) {
  // The pictures are added before the plank is turned, so they tilt with it. They stand at y = -8,
  // the plank's upper face. The width of `sizes` is for the heavier picture and its height for the
  // lighter, not the two sides of one box.
  const Art plank = Art()
                        .rect({-210, -8, 420, 16}, wood, 8)
                        .add(picture(heavier, sizes.width).standing(), Point{-140, -8})
                        .add(picture(lighter, sizes.height).standing(), Point{150, -8});
  // The tip of the support is at the origin, the middle of the plank. The support is not turned,
  // and the negative angle lowers the left end.
  return Art().polygon({{0, 0}, {40, 62}, {-40, 62}}, colors::red).add(plank.turned(-14));
}

Figure placed(const std::vector<Placed>& pictures) {
  Figure figure;
  // Places are free, so a position cannot tell which picture is the first; an empty list of marks
  // does. The label goes into the same step as its picture, 26 beyond the right edge.
  for (const auto& [art, at, label] : pictures) {
    (figure.marks().empty() ? figure : figure.next()).put(art.centred(), at);
    figure.draw(Art().text(label, at + Point{art.bounds().width / 2 + 26, 0}, 50, chalk::white,
                           Face::Handwriting, Align::Left));
  }
  return figure;
}

Figure distances(const Art& from, const std::vector<std::pair<Item, int>>& goals) {
  constexpr double pace = 84;
  constexpr double pitch = 130;
  // A goal given by its name is drawn this big; one drawn larger or smaller keeps its share.
  constexpr double goalScale = 110.0 / 150;
  Figure figure;
  // The start ends at x = -16 and stands level with the middle of the rows: three goals lie at 0,
  // 130 and 260, so it is moved to 130.
  const Art start = from.centred();
  figure.draw(start.moved(
      {-16 - start.bounds().right(), pitch * (static_cast<double>(goals.size()) - 1) / 2}));
  // A goal's left edge lies 16 past the end of its path. For 5 paces the path takes 420, the last
  // bar runs from 342 to 414 and the goal begins at 436. Goal, bars and count share one step.
  for (double y = 0; const auto& [goal, paces] : goals) {
    const Art art = goal.art.scaled(goalScale).centred();
    (y > 0 ? figure.next() : figure).put(art, {paces * pace + 16 + art.bounds().width / 2, y});
    for (int step = 0; step < paces; ++step) {
      figure.draw(Art().rect({step * pace + 6, y - 6, pace - 12, 12}, colors::sun, 6));
    }
    figure.write(concat(paces, "步"), {paces * pace / 2, y - 36}, 40, chalk::pale);
    y += pitch;
  }
  return figure;
}

Figure neighbours(const std::string& middle, const std::array<std::string, 4>& around) {
  Figure figure;
  figure.draw(picture(middle, 110));
  for (int index = 0; index < 4; ++index) {
    // The index is turned straight into a Direction, so the order of `around` has to follow the
    // values of that enum.
    const auto direction = static_cast<Direction>(index);
    const Point way = stepTo(direction);
    const Point at{way.x * 210, way.y * 140};
    figure.next().put(picture(around[index], 100), at);
    // The name stands outside the picture: to the left of the western one, and to the right of the
    // other three.
    figure.write(nameOf(direction), at + Point{way.x < 0 ? -96 : 96, 0}, 54);
  }
  return figure;
}

Figure gridWalk(Direction direction, int squares) {
  constexpr Size cell{84, 84};
  constexpr int columns = 7;
  constexpr int rows = 4;
  const Point way = stepTo(direction);
  // The start lies against the walk, to leave it the most room: column 0 going east, column 6
  // going west, row 0 going south, row 3 going north. That gives six squares sideways and three up
  // or down, and `squares` has to stay within them.
  const Point start{way.x == 0  ? 3
                    : way.x > 0 ? 0
                                : columns - 1,
                    way.y == 0  ? 1
                    : way.y > 0 ? 0
                                : rows - 1};
  // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): every direction has its step
  const auto square = [&](int count) { return (start + way * count) * cell.width; };
  Figure figure;
  // The square he stands on is shaded, as the one that is not counted.
  figure.draw(gridOf(columns, rows, cell))
      .draw(Art().rect(Rect::around(square(0), cell).grown(-6), chalk::pale.withAlpha(0.35), 8))
      .put(mascot(Mood::Resting, 74).centred(), square(0));
  // One column clear of the grid on the right, and halfway down: the four rows have their middles
  // from 0 to 252, so 126.
  figure.draw(compassRose(190).moved({cell.width * (columns + 1), cell.height * 1.5}));
  // The count stands low in each square, so that the last one stays under the gem found there.
  const Point low{0, cell.height * 0.28};
  const Point high{0, -cell.height * 0.19};
  // Small enough to sit between the square's top and the count, touching neither.
  constexpr double gem = 46;
  // One step holds the whole count. The finger is sent to a square before its number is written,
  // and counting begins at 1, one square away from the start.
  figure.next(Pace::Spoken);
  for (int count = 1; count <= squares; ++count) {
    figure.pointAt(square(count));
    figure.write(concat(count), square(count) + low, 40);
  }
  return figure.next().put(picture("gem-stone", gem), square(squares) + high);
}

Figure rowAndColumn(const std::vector<std::vector<std::string>>& pictures, int row, int column,
                    Finding finding) {
  constexpr Size cell{140, 92};
  // The first row sets the number of columns, so there must be at least one row and none may be
  // shorter than the first. `row` and `column` count from 1.
  const int rows = static_cast<int>(pictures.size());
  const int columns = static_cast<int>(pictures.front().size());
  Figure figure;
  Art table = gridOf(columns, rows, cell);
  for (int index = 0; index < rows; ++index) {
    table.add(lettering(concat("第", index + 1, "行"), 38),
              Point{-cell.width, index * cell.height});
  }
  for (int index = 0; index < columns; ++index) {
    table.add(lettering(concat("第", index + 1, "列"), 38), Point{index * cell.width, -76});
  }
  figure.draw(table);
  // Row by row, because the number handed to ring at the end counts the pictures in this order
  // from 1. In a table of four columns, row 2 and column 3 give 4 + 3 = 7.
  for (int index = 0; index < rows * columns; ++index) {
    // NOLINTNEXTLINE(clang-analyzer-core.DivideZero): no cell is visited without a column
    figure.put(picture(pictures[index / columns][index % columns], 70),
               {index % columns * cell.width, index / columns * cell.height});
  }
  // Cells are centred on their points, so the table's corner is half a cell up and to the left.
  // The highlight of column 3 therefore begins at -70 + 280 = 210.
  const Point corner{-cell.width / 2, -cell.height / 2};
  // The column first, as a pair of numbers names it.
  figure.next().draw(Art().rect(
      {corner + Point{(column - 1) * cell.width, 0}, {cell.width, rows * cell.height}}, highlight));
  (finding == Finding::AtOnce ? figure : figure.next())
      .draw(Art().rect(
          {corner + Point{0, (row - 1) * cell.height}, {columns * cell.width, cell.height}},
          highlight));
  // The ring is drawn here as an outline to keep it in the step that is open. The picture is
  // measured at 70, the size it was put at, or the ring would not fit it.
  if (finding == Finding::AtOnce) {
    const Rect found = picture(pictures[row - 1][column - 1], 70)
                           .bounds()
                           .moved({(column - 1) * cell.width, (row - 1) * cell.height});
    return figure.draw(Art().rect(found.grown(11), stroke(colors::orange, 7), 24));
  }
  return figure.ring((row - 1) * columns + column);
}

Figure cellar(int floor, int room) {
  constexpr Size cell{140, 116};
  constexpr int rooms = 4;
  Figure figure;
  Art earth = Art()
                  .rect({-80, -66, rooms * cell.width + 20, 2 * cell.height + 16}, 0x9A6B43, 10)
                  .rect({-80, -80, rooms * cell.width + 20, 20}, colors::green, 8)
                  .add(picture("house", 100).standing(), Point{cell.width * 1.5, -78});
  for (int level = 0; level < 2; ++level) {
    earth.add(lettering(concat("地下", level + 1, "层"), 38), Point{-172, level * cell.height});
  }
  figure.draw(earth);
  // Both floors go into one run, upper floor first, so that ring can find a room by number: floor
  // 2, room 3 is 4 + 3 = 7. The numbers on the doors start again at 1 on the lower floor.
  for (int index = 0; index < 2 * rooms; ++index) {
    figure.put(Art()
                   .rect(Rect::around({}, {104, 84}), colors::cream, 22)
                   .text(concat(index % rooms + 1, "号"), {}, 38, colors::ink),
               {index % rooms * cell.width, index / rooms * cell.height});
  }
  const double y = (floor - 1) * cell.height;
  figure.next().draw(arrow({-340, y}, {-264, y}));
  return figure.ring((floor - 1) * rooms + room);
}

Figure route(const std::string& stretches, const std::string& goal, Color color, RouteStart start) {
  constexpr double stretch = 110;
  constexpr Point underStart{0, 48};
  const std::map<char, Direction> ways{{'U', Direction::North},
                                       {'D', Direction::South},
                                       {'L', Direction::West},
                                       {'R', Direction::East}};
  // The road starts with one point, the origin, so back() is valid from the first letter on.
  // Another letter than U, D, L or R makes ways.at throw, and `stretches` may not be empty, since
  // its last letter is read below.
  std::vector<Point> road{{}};
  for (const char letter : stretches) {
    road.push_back(road.back() + stepTo(ways.at(letter)) * stretch);
  }
  Figure figure;
  figure.draw(Art().polyline(road, stroke(color, 20)));
  if (start == RouteStart::Walker) {
    figure.draw(mascot(Mood::Resting, 110).centred().moved({-56, -10}));
  } else {
    figure.write("起点", underStart, 36);
  }
  // The goal lies past the road's end in the direction of the last stretch. At a size of 110 it
  // reaches 55 from its middle, so 66 leaves a small gap.
  const Point end = road.back() + stepTo(ways.at(stretches.back())) * 66;
  figure.put(picture(goal, 110), end);
  if (start == RouteStart::BothEndsMarked) {
    figure.write("终点", end + Point{0, 55} + underStart, 36);
  }
  figure.next(Pace::Spoken);
  // road[index] is the corner between the letters index - 1 and index, so a bend is there only
  // when the two differ. RRU has a single bend, at road[2] = {220, 0}.
  for (std::size_t index = 1, bends = 0; index < stretches.size(); ++index) {
    if (stretches[index] != stretches[index - 1]) {
      figure.pointAt(road[index]);
      figure.draw(Art()
                      .circle(road[index], 27, colors::red)
                      .text(concat(++bends), road[index], 36, colors::white, Face::Bold));
    }
  }
  return figure;
}

Figure month(int year, int number, const std::vector<int>& days, int given) {
  const MonthSheet sheet{year, number, {0, 0, 520, 380}};
  Figure figure;
  figure.draw(sheet.art()).saying(concat(number, "月"));
  // The calendar gives the last day, so February runs to 29 in a leap year. Each day is spoken
  // after a space, which keeps the numbers apart.
  const std::chrono::year_month_day_last last{std::chrono::year{year} / number / std::chrono::last};
  for (unsigned day = 1; day <= static_cast<unsigned>(last.day()); ++day) {
    figure.saying(concat(' ', day));
  }
  for (int index = 0; const int day : days) {
    // The position in the list decides the colour, not the date: with `given` 2, the days 3, 10
    // and 17 get blue, blue and orange.
    const Color ring = index++ < given ? colors::blue : colors::orange;
    figure.next().draw(Art().rect(sheet.cellOf(day).grown(-3), stroke(ring, 6), 16));
  }
  return figure;
}

Figure year(int number) {
  constexpr Size card{140, 130};
  Figure figure(Pace::Spoken);
  for (int index = 0; index < 12; ++index) {
    const int days = daysInMonth(number, index + 1);
    // Two rows of six. August has index 7, which is column 1 of row 1, at {168, 158}. Red marks
    // the months of 31 days and blue all others, February among them.
    figure.put(headedCard(card, days == 31 ? colors::red : colors::blue, concat(index + 1, "月"),
                          Art().text(concat(days, "天"), {}, 42, colors::ink)),
               {index % 6 * (card.width + 28), index / 6 * (card.height + 28)});
  }
  return figure;
}

Figure week(const std::vector<std::string>& pictures) {
  constexpr Size card{124, 150};
  // Wide enough for two days side by side to be ringed without their rings touching.
  constexpr double apart = 36;
  constexpr int schoolDays = 5;
  // Given pictures also set the number of days, so a list of five shows five cards; an empty list
  // shows the whole week with the usual pictures.
  const int days = pictures.empty() ? 7 : static_cast<int>(pictures.size());
  Figure figure(Pace::Spoken);
  for (int day = 0; day < days; ++day) {
    const bool isSchoolDay = day < schoolDays;
    const std::string usual = isSchoolDay ? "backpack" : "kite";
    figure.put(headedCard(card, isSchoolDay ? colors::blue : colors::red, weekdayName(day + 1),
                          picture(pictures.empty() ? usual : pictures[day], 84)),
               {day * (card.width + apart), 0});
  }
  return figure;
}

Figure clockAt(int hour, int minute) {
  const ClockTime time{hour, minute};
  return Figure().put(clockFace(time, 280), {}).write(time.text(), {0, 186}, 58, chalk::yellow);
}

Figure money(const std::vector<int>& amounts) {
  Figure figure;
  // x is the left edge of the next piece, so half its width is added to find the middle. An amount
  // of exactly one yuan is a note here, whereas cash shows it as a coin.
  for (double x = 0; const int amount : amounts) {
    const double width = amount < yuan ? 130 : 260;
    figure.put(amount < yuan ? coin(amount, width) : banknote(amount, width), {x + width / 2, 0})
        .saying(amountText(amount));
    x += width + 24;
  }
  return figure;
}

Art cash(const std::vector<int>& amounts, double width) {
  constexpr double noteShare = 0.7;
  constexpr double fanStep = 0.12;
  constexpr double coinShare = 0.26;
  const double noteWidth = width * noteShare;
  const double coinSize = width * coinShare;
  Art notes;
  Art coins;
  int noteCount = 0;
  int coinCount = 0;
  for (const int amount : amounts) {
    // Pieces keep the order of `amounts` within their group. At a width of 200 the notes are 140
    // wide, turned by -4, 0, 4 and so on, and each lies 24 further right and 14.4 higher than the
    // one before.
    if (amount <= yuan) {
      // A yuan coin is the largest; the jiao coins are about four fifths of it.
      const double size = amount == yuan ? coinSize : coinSize * 0.8;
      coins.add(coin(amount, size), {coinCount++ * coinSize * 0.95, 0});
    } else {
      notes.add(banknote(amount, noteWidth).turned(-4 + 4 * noteCount),
                {noteCount * width * fanStep, -noteCount * width * fanStep * 0.6});
      ++noteCount;
    }
  }
  Art art = notes.centred();
  // The coins are added after the notes, so they lie in front. The sum is centred again at the end
  // because the coins pull its middle down.
  if (coinCount > 0) {
    art.add(coins.centred(), {0, noteWidth / 4 + coinSize * 0.3});
  }
  return art.centred();
}

Item priced(const std::string& name, int amount, double size) {
  // The tag hangs just under the picture, whatever its size.
  constexpr double tagBelow = 46;
  // The tag's middle lies 46 below the picture's edge, at 116 for a size of 140. At 160 wide the
  // tag reaches about 38 up from there, which leaves a narrow gap.
  return {picture(name, size).add(paperTag(amount, 160), Point{0, size / 2 + tagBelow}),
          {},
          amountText(amount)};
}

}  // namespace kit::lessons
