/*
 * Turns facts about answers into scenes whose buttons are already named. Makers that look for one
 * right answer go through answerNames, which throws unless exactly one fact fits; comparisons go
 * through requireNoticeable. The pictures then reach lineUp, which finds their boxes, shrinks them
 * by one common factor and adds them to a Scene. Names and pictures are paired by position, so the
 * lists have to keep their order on the way.
 */
#include "courses/SceneMakers.h"

#include <numbers>

namespace kit::courses {
namespace {

constexpr double groundLine = 660;
constexpr double tallestCard = 400;
constexpr double cardMargin = 18;
constexpr double noticeableRatio = 1.25;

/// Corners on a circle, the first at the top; every second one at `dent` of the radius.
std::vector<Point> corners(int count, double radius, double dent = 1) {
  std::vector<Point> points;
  for (int index = 0; index < count; ++index) {
    // Screen y grows downward, so the minus before the cosine puts index 0 at the top and the rest
    // follow clockwise: with six corners of radius 100, index 1 lands near (87, -50).
    const double angle = 2 * std::numbers::pi * index / count;
    points.push_back(Point{std::sin(angle), -std::cos(angle)} * radius *
                     (index % 2 == 0 ? 1 : dent));
  }
  return points;
}

std::vector<Rect> boxesFor(int count, Display display, Rect area) {
  if (display == Display::Strips) {
    return rowsOf(area, count, 28);
  }
  if (display == Display::Ground) {
    return columnsOf({area.x, area.y, area.width, std::min(groundLine, area.bottom()) - area.y},
                     count, 10);
  }
  // One column gives the width, and the band is cut to the smallest of three heights before it is
  // divided. Columns 300 wide in a tall area get cards 345 high; from about 348 on, the limit of
  // 400 takes over.
  const double width = columnsOf(area, count).front().width;
  const double height = std::min({area.height, tallestCard, width * 1.15});
  return columnsOf(Rect::around(area.centre(), {area.width, height}), count);
}

void requireNoticeable(double one, double other) {
  // The small tolerance lets an exact quarter pass despite rounding: 4 and 5 are accepted, 5 and 6
  // are not, as 6 is below 6.25. The test for equality catches two zeros, which the ratio would
  // let through.
  if (std::max(one, other) < std::min(one, other) * noticeableRatio - 1e-9 || one == other) {
    throw BuildError(one, " and ", other, " are too alike to compare");
  }
}

}  // namespace

Scene lineUp(const std::vector<Named>& choices, Display display, Rect area) {
  const std::vector<Rect> boxes = boxesFor(static_cast<int>(choices.size()), display, area);
  const Rect room = boxes.front().grown(display == Display::Ground ? 0 : -cardMargin);
  // Starting at 1 means that pictures can shrink but not grow. One factor serves the whole set, so
  // a picture 250 wide in a room of 200 brings its neighbours down to 0.8 as well, and relative
  // sizes survive.
  double scale = 1;
  for (const Named& choice : choices) {
    const Rect extent = choice.art.bounds();
    scale = std::min({scale, room.width / extent.width, room.height / extent.height});
  }
  Scene scene;
  for (std::size_t index = 0; index < choices.size(); ++index) {
    const Art art = choices[index].art.scaled(scale);
    const Rect box = boxes[index];
    if (display == Display::Ground) {
      scene.choice(choices[index].name, onGround(art), {box.centre().x, box.bottom()});
    } else {
      scene.card(choices[index].name, art.centred(), box);
    }
  }
  return scene;
}

std::vector<std::string> answerNames(const std::vector<bool>& isRight) {
  if (const auto count = std::ranges::count(isRight, true); count != 1) {
    throw BuildError("a scene has ", count, " right answers");
  }
  std::vector<std::string> names;
  names.reserve(isRight.size());
  for (const bool right : isRight) {
    names.emplace_back(right ? "rightBtn" : "wrongBtn");
  }
  return names;
}

Art figure(Figure kind, double size, const Style& style) {
  const double r = size / 2;
  switch (kind) {
    case Figure::Circle:
      return Art().circle({}, r, style);
    case Figure::Triangle:
      return Art().polygon(corners(3, r * 1.25), style);
    case Figure::Square:
      return Art().rect(Rect::around({}, {size * 0.9, size * 0.9}), style, size * 0.02);
    case Figure::Rectangle:
      return Art().rect(Rect::around({}, {size * 1.2, size * 0.64}), style, size * 0.02);
    case Figure::Oval:
      return Art().ellipse({}, {r * 1.22, r * 0.7}, style);
    case Figure::Trapezoid:
      return Art().polygon(
          {{-r * 0.58, -r * 0.7}, {r * 0.58, -r * 0.7}, {r * 1.18, r * 0.7}, {-r * 1.18, r * 0.7}},
          style);
    case Figure::Hexagon:
      return Art().polygon(corners(6, r * 1.05), style);
    case Figure::Star:
      return Art().polygon(corners(10, r * 1.15, 0.52), style);
    case Figure::Heart:
      return Art().path(concat("M0 ", r, "C", -r * 1.8, ' ', -r * 0.2, ' ', -r * 0.6, ' ',
                               -r * 1.35, " 0 ", -r * 0.5, "C", r * 0.6, ' ', -r * 1.35, ' ',
                               r * 1.8, ' ', -r * 0.2, " 0 ", r, "Z"),
                        style);
  }
  throw BuildError("there is no such figure");
}

Scene pickShape(Figure wanted, const std::vector<Shaped>& things, Display display, Rect area) {
  std::vector<Figure> shapes;
  shapes.reserve(things.size());
  for (const Shaped& thing : things) {
    shapes.push_back(thing.shape);
  }
  // pick calls its drawing function once per fact, from first to last, so stepping an iterator
  // hands out the matching art, even when two things share a shape.
  auto next = things.begin();
  return pick(
      wanted, shapes, [&](Figure) { return next++->art; }, display, area);
}

Scene pickShape(Figure wanted, const std::vector<Figure>& shapes,
                const std::function<Art(Figure)>& draw, Display display, Rect area) {
  return pick(wanted, shapes, draw, display, area);
}

std::array<std::string, 2> greaterFirstNames(double one, double other) {
  requireNoticeable(one, other);
  return {one > other ? "btn1" : "btn2", one > other ? "btn2" : "btn1"};
}

Scene comparePair(const Drawing& draw, double one, double other, Display display) {
  const auto [first, second] = greaterFirstNames(one, other);
  return lineUp({{first, draw(one)}, {second, draw(other)}}, display);
}

Scene orderRows(Order wanted, const Drawing& draw, const std::vector<std::vector<double>>& rows) {
  constexpr double gap = 56;
  std::vector<bool> isRight;
  std::vector<Named> strips;
  for (const std::vector<double>& row : rows) {
    // is_sorted alone would accept equal neighbours, but the check below rejects them, so a right
    // row rises or falls strictly.
    isRight.push_back(wanted == Order::Rising ? std::ranges::is_sorted(row)
                                              : std::ranges::is_sorted(row, std::greater()));
    Art strip;
    double left = 0;
    for (std::size_t index = 0; index < row.size(); ++index) {
      if (index > 0) {
        requireNoticeable(row[index - 1], row[index]);
      }
      const Art thing = draw(row[index]).standing();
      const double width = thing.bounds().width;
      // `left` is where the next thing begins: widths of 100 and 80 put the centres at 50 and 196.
      strip.add(groundShadow(1).scaled(width, std::min(width, 110.0)).add(thing),
                Point{left + width / 2, 0});
      left += width + gap;
    }
    strips.push_back({"", strip});
  }
  for (std::size_t index = 0; const std::string& name : answerNames(isRight)) {
    strips[index++].name = name;
  }
  return lineUp(strips, Display::Strips);
}

Art groupOf(const Art& thing, int count, int perRow, Size step) {
  // Rounds up, so perRow must be above zero: 7 things at 3 a row need (7 + 2) / 3 = 3 rows. The
  // last row then holds 1, whose sideways offset is 0, which centres it under the others.
  const int rows = (count + perRow - 1) / perRow;
  const Art one = thing.centred();
  Art group;
  for (int index = 0; index < count; ++index) {
    const int row = index / perRow;
    const int inRow = std::min(perRow, count - row * perRow);
    group.add(one, Point{(index % perRow - (inRow - 1) / 2.0) * step.width,
                         (row - (rows - 1) / 2.0) * step.height});
  }
  return group;
}

}  // namespace kit::courses
