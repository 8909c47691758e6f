// Level 101: angles and symmetry.
#include <numbers>

#include "screens/generated/Rounds.h"
#include "screens/generated/Tiles.h"

namespace kit::generated {
namespace {

using Polygon = std::vector<Point>;

double dot(Point a, Point b) {
  return a.x * b.x + a.y * b.y;
}

// Screen y grows downwards, so the sine is negated: 0 degrees points right, 90 straight up, and
// angles grow anticlockwise.
Point towards(double degrees, double length) {
  const double angle = degrees * std::numbers::pi / 180;
  return Point{std::cos(angle), -std::sin(angle)} * length;
}

// Whole degrees make the test for 90 exact. Everything from 180 up counts as the last kind. The
// rounds compare these strings, so their spelling must match wherever a kind is named.
std::string kindOf(int degrees) {
  return degrees < 90 ? "锐角" : degrees == 90 ? "直角" : degrees < 180 ? "钝角" : "平角";
}

// One arm always lies along the positive x axis and the other is turned up from it. A right angle
// is marked by a small square, any other by a filled sector.
Art angle(int degrees, Color color, double arm = 110) {
  const double reach = arm * 0.3;
  Polygon mark{{0, 0}};
  if (degrees == 90) {
    mark.insert(mark.end(), {{reach, 0}, {reach, -reach}, {0, -reach}});
  } else {
    // The arc is 25 points joined by 24 short sides, closed through the vertex already in `mark`.
    // For 130 degrees they run from 0 through 65 at step 12 to 130.
    for (int step = 0; step <= 24; ++step) {
      mark.push_back(towards(degrees * step / 24.0, reach));
    }
  }
  return Art()
      .polygon(mark, Style(colors::sun.lighter(0.3)).outlined(colors::orange, 3))
      .polyline({{arm, 0}, {0, 0}, towards(degrees, arm)}, stroke(color, 8));
}

// Corners come in small units and are enlarged first, so that the outline of 5 is a tenth of a
// unit before the whole is fitted to the room.
Art filled(const Polygon& corners, Color color, Size room) {
  constexpr double unit = 50;
  Polygon enlarged;
  for (const Point corner : corners) {
    enlarged.push_back(corner * unit);
  }
  return Art()
      .polygon(enlarged, Style(color.lighter(0.25)).outlined(color.darker(), 5))
      .fitted(room);
}

// Counts the corners whose two sides have a dot product of zero. A corner of 270 degrees gives
// zero as well, so the figure should be convex. The right trapezoid yields 2, at (0, 0) and (0,
// 3).
int rightAngles(const Polygon& corners) {
  int count = 0;
  for (std::size_t index = 0; index < corners.size(); ++index) {
    // The middle corner of three neighbours; the remainders carry the last ones round to the
    // start.
    const Point corner = corners[(index + 1) % corners.size()];
    const Point next = corners[(index + 2) % corners.size()];
    count += std::abs(dot(corners[index] - corner, next - corner)) < 1e-9 ? 1 : 0;
  }
  return count;
}

/// A reflection reverses the order of the corners and keeps every distance between them.
int axesOfSymmetry(const Polygon& corners) {
  const std::size_t count = corners.size();
  int axes = 0;
  // Each shift is one way of laying the corners on themselves in reverse, so a figure has at most
  // as many axes as corners. The rectangle passes at shifts 1 and 3 and gets 2, while the square
  // passes at all four.
  for (std::size_t shift = 0; shift < count; ++shift) {
    // Adding `count` before subtracting keeps the unsigned value from falling below zero.
    const auto image = [&](std::size_t index) { return corners[(shift + count - index) % count]; };
    bool keepsDistances = true;
    for (std::size_t a = 0; a < count; ++a) {
      // All pairs are compared, not just neighbours: the sides alone would let a parallelogram
      // through where its unequal diagonals stop it.
      for (std::size_t b = 0; b < a; ++b) {
        keepsDistances &=
            std::abs((corners[a] - corners[b]).length() - (image(a) - image(b)).length()) < 1e-9;
      }
    }
    axes += keepsDistances ? 1 : 0;
  }
  return axes;
}

/// Of radius 2; with `inner`, a star whose notches lie that far from the middle.
Polygon regular(int points, std::optional<double> inner = {}) {
  Polygon corners;
  for (int index = 0; index < points; ++index) {
    corners.push_back(towards(90 + 360.0 * index / points, 2));
    if (inner) {
      // A notch goes half a step after each point, so five points give ten corners. Just the even
      // shifts then lay points on points, which leaves a star 5 axes.
      corners.push_back(towards(90 + 360.0 * (index + 0.5) / points, *inner));
    }
  }
  return corners;
}

// The answers are computed from these corners, so changing a figure can change an answer. Of those
// offered in findSymmetric, only house, arrow and tree have an axis. Lengths are compared to
// within 1e-9, so a symmetric figure needs exactly matching coordinates.
const Polygon square{{0, 0}, {3, 0}, {3, 3}, {0, 3}};
const Polygon rectangle{{0, 0}, {5, 0}, {5, 2.6}, {0, 2.6}};
const Polygon rightTrapezoid{{0, 0}, {2.5, 0}, {5, 3}, {0, 3}};
const Polygon parallelogram{{1.6, 0}, {6, 0}, {4.4, 2.2}, {0, 2.2}};
const Polygon rightTriangle{{0, 0}, {5, 2.6}, {0, 2.6}};
const Polygon house{{2, 0}, {4, 1.2}, {4, 3.4}, {0, 3.4}, {0, 1.2}};
const Polygon flag{{0, 0}, {3, 1.2}, {0.5, 2.2}, {0.5, 4}, {0, 4}};
const Polygon boot{{0, 0}, {1.5, 0}, {1.5, 2.2}, {4.4, 2.2}, {4.4, 3.2}, {0, 3.2}};
const Polygon lightning{{1.6, 0}, {3, 0}, {2, 1.6}, {3.2, 1.6}, {0.6, 4.4}, {1.3, 2.4}, {0.2, 2.4}};
const Polygon arrow{{0, 1}, {2.6, 1}, {2.6, 0}, {4.6, 1.6}, {2.6, 3.2}, {2.6, 2.2}, {0, 2.2}};
const Polygon tree{{2, 0}, {3.6, 3}, {2.4, 3}, {2.4, 4}, {1.6, 4}, {1.6, 3}, {0.4, 3}};

constexpr Size figureRoom{400, 200};
constexpr Size choiceRoom{170, 124};

// `kind` must be spelled as kindOf gives it, and `degrees` should hold one angle of that kind, as
// {90, 40, 65, 130} does for the right angle.
Round findAngle(const std::string& kind, Color color, const std::vector<int>& degrees) {
  const Art word = Art()
                       .add(mascot(Mood::Thinking, 200).centred(), Point{-150, 0})
                       .text(kind, {80, 0}, 110, color, Face::Bold);
  return {"下面哪个角是" + kind + "？", word,
          choicesOf(
              degrees, [&](int size) { return angle(size, color); },
              [&](int size) { return kindOf(size) == kind; })};
}

// The choices are the four strings of kindOf, so exactly one is right whatever the angle; 130
// degrees is the third.
Round nameAngle(int degrees, Color color) {
  return {"这是一个什么角？", angle(degrees, color, 200),
          choicesOf(
              std::vector<std::string>{"锐角", "直角", "钝角", "平角"},
              [](const std::string& kind) { return Art().text(kind, {}, 64, colors::ink); },
              [&](const std::string& kind) { return kind == kindOf(degrees); })};
}

// The answer is counted from the corners, giving 4 for the rectangle and 2 for the right
// trapezoid.
Round countRightAngles(const Polygon& figure, Color color) {
  return {"这个图形里有几个直角？", filled(figure, color, figureRoom),
          numberChoices(rightAngles(figure), "个")};
}

/// The figure is named, since a wide screen stretches it out of true.
Round countAxes(const std::string& name, const Polygon& figure, Color color) {
  return {name + "有几条对称{chen4}轴？", filled(figure, color, figureRoom),
          numberChoices(axesOfSymmetry(figure), "条", {4, 2, 1})};
}

// Centred on the origin, so it crosses the middle of whatever is centred there. Callers pass more
// than the picture's height to let the ends stand out.
Art foldLine(double height) {
  return Art().line({0, -height / 2}, {0, height / 2}, stroke(colors::red, 5).dashed(12));
}

// The picture is just an example; the answer depends on the figures alone. Each list should hold
// one with an axis and three without.
Round findSymmetric(const std::string& example, Color color, const std::vector<Polygon>& figures) {
  return {"哪个图形像它一样，对折后两边能重{chong2}合？", picture(example, 200).add(foldLine(216)),
          choicesOf(
              figures, [&](const Polygon& figure) { return filled(figure, color, choiceRoom); },
              [](const Polygon& figure) { return axesOfSymmetry(figure) > 0; })};
}

// The half and the gap meet on the fold line at x = 0. A half 186 wide covers -186 to 0 and leaves
// 0 to 186 for the gap.
Round completeHalf(const Tiles& half, Color color, const Tiles& stranger) {
  constexpr double side = 62;
  const Art left = half.drawn(side, color).centred();
  const Size size = left.bounds().size();
  const Rect gap = Rect::around({size.width / 2, 0}, size);
  const Art figure = Art()
                         .rect(gap, colors::sand.lighter(0.5))
                         .text("?", gap.centre(), 100, colors::orange, Face::Bold)
                         .add(left, Point{-size.width / 2, 0})
                         .add(foldLine(size.height + 24));
  return {"哪一块是这个轴对称{chen4}图形的另一半？", figure,
          choicesOf(
              std::vector{half.mirrored(), half, half.mirrored().upsideDown(), stranger},
              [&](const Tiles& other) { return other.drawn(42, color); },
              [&](const Tiles& other) { return other == half.mirrored(); })};
}

const Recipe angles("generated/angles", [](Site& site) {
  using namespace colors;
  // Fifteen rounds in three groups of five. Only the figures, angles and colours are given here;
  // the right answers follow from kindOf, rightAngles, axesOfSymmetry and mirrored().
  writeRounds(
      site, 101,
      {findAngle("直角", blue, {90, 40, 65, 130}), findAngle("锐角", green, {45, 90, 120, 150}),
       nameAngle(130, purple), countRightAngles(rectangle, orange),
       countRightAngles(rightTrapezoid, blue),

       findSymmetric("butterfly", purple, {house, flag, boot, parallelogram}),
       findSymmetric("lady-beetle", green, {tree, lightning, rightTriangle, rightTrapezoid}),
       countAxes("这个长{chang2}方形", rectangle, blue), countAxes("正方形", square, red),
       countAxes("等边三角形", regular(3), orange),

       findAngle("钝角", red, {135, 90, 30, 60}), countAxes("五角星", regular(5, 0.85), sun),
       findSymmetric("red-heart", blue, {arrow, parallelogram, lightning, flag}),
       completeHalf("..#/.##/###", orange, "#../#../###"),
       completeHalf("#.#/###/..#", green, "##./###/#..")});
});

}  // namespace
}  // namespace kit::generated
