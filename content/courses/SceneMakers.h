// Scenes of the kinds that recur. Each maker takes facts, draws them and works out which button is
// right; facts that allow no answer, or two, fail the build.
#pragma once

#include "courses/Scene.h"

namespace kit::courses {

/// How choices are set out side by side.
enum class Display {
  /// Each in the middle of a card.
  Cards,
  /// Each on a card as wide as the play area, one beneath the other.
  Strips,
  /// Standing on the backdrop's ground.
  Ground,
};

/// The pictures keep their sizes, unless one is too large: then all shrink alike.
Scene lineUp(const std::vector<Named>& choices, Display display = Display::Cards,
             Rect area = playArea);

/// "rightBtn" or "wrongBtn" for each; exactly one must be right.
std::vector<std::string> answerNames(const std::vector<bool>& isRight);

/// Of the `facts`, exactly one is the `wanted` one.
template <class Fact, class Draw>
Scene pick(const Fact& wanted, const std::vector<Fact>& facts, Draw draw,
           Display display = Display::Cards, Rect area = playArea) {
  std::vector<bool> isRight;
  for (const Fact& fact : facts) {
    isRight.push_back(fact == wanted);
  }
  std::vector<Named> choices;
  for (const std::string& name : answerNames(isRight)) {
    choices.push_back({name, draw(facts[choices.size()])});
  }
  return lineUp(choices, display, area);
}

// --- Shapes

enum class Figure { Circle, Triangle, Square, Rectangle, Oval, Trapezoid, Hexagon, Star, Heart };

/// Around the origin, looking about as large as a circle of `size` across. A smaller one of the
/// same kind lies evenly within it, so that rims and patterns can be laid on.
Art figure(Figure kind, double size, const Style& style);

/// A thing of some shape.
struct Shaped {
  Figure shape;
  Art art;
};
Scene pickShape(Figure wanted, const std::vector<Shaped>& things, Display display = Display::Cards,
                Rect area = playArea);
/// One kind of thing in several shapes. `draw` gives all of them the same colour and pattern, so
/// that only the shape tells.
Scene pickShape(Figure wanted, const std::vector<Figure>& shapes,
                const std::function<Art(Figure)>& draw, Display display = Display::Cards,
                Rect area = playArea);

// --- Comparing and ordering

/// Draws a thing of which some measure (size, length, weight, number) has this value.
using Drawing = std::function<Art(double)>;

/// "btn1" for the greater and "btn2" for the lesser. They must differ by a quarter.
std::array<std::string, 2> greaterFirstNames(double one, double other);
Scene comparePair(const Drawing& draw, double one, double other, Display display = Display::Cards);

enum class Order { Rising, Falling };
/// Each row on a strip of its own, standing on one line; exactly one row is in the wanted order.
Scene orderRows(Order wanted, const Drawing& draw, const std::vector<std::vector<double>>& rows);

// --- Arranging

/// `count` copies in rows of at most `perRow`, each row centred, around the origin.
Art groupOf(const Art& thing, int count, int perRow, Size step);

}  // namespace kit::courses
