// Level 99: fractions of a shape.
#include <numbers>

#include "screens/generated/Rounds.h"

namespace kit::generated {
namespace {

// The numbers stay as written and are not reduced, because `of` also says into how many pieces a
// figure is cut: 1/2 and 2/4 are worth the same but look different.
struct Fraction {
  int parts;
  int of;
  // Cross-multiplying compares in whole numbers, without rounding: 2/4 is worth 1/2 because 2 * 2
  // equals 1 * 4.
  bool isWorth(Fraction other) const { return parts * other.of == other.parts * of; }
};

enum class Whole { Pie, Strip, Tray };

Art pie(Fraction share, Color color) {
  constexpr double radius = 104;
  // Cut 0 is at the top, since y grows downwards, and the next ones follow clockwise: of four
  // parts, cut 1 is at the far right, x 104 and y 0.
  const auto rim = [&](int cut) {
    const double angle = 2 * std::numbers::pi * cut / share.of;
    return concat(decimal(radius * std::sin(angle)), ' ', decimal(-radius * std::cos(angle)));
  };
  Art art;
  for (int part = 0; part < share.of; ++part) {
    // The arc flags ask for the shorter way round, clockwise. That suits sectors of up to half a
    // circle, so `of` must be at least 2; with 1 the arc would end where it began and draw
    // nothing.
    art.path(concat("M0 0L", rim(part), 'A', radius, ' ', radius, " 0 0 1 ", rim(part + 1), 'Z'),
             Style(part < share.parts ? color : colors::white).outlined(colors::ink, 4));
  }
  return art;
}

Art cells(Fraction share, int rows, Size size, Color color) {
  // Whole-number division, so `rows` has to divide `share.of`; a remainder would spill into a row
  // below the given size.
  const int columns = share.of / rows;
  const Size cell{size.width / columns, size.height / rows};
  Art art;
  // Fills row by row from the top left: with 5/8 in two rows of four, the upper row and the first
  // cell of the lower one are coloured.
  for (int part = 0; part < share.of; ++part) {
    art.rect({{part % columns * cell.width, part / columns * cell.height}, cell},
             Style(part < share.parts ? color : colors::white).outlined(colors::ink, 4));
  }
  return art.centred();
}

/// A tray has two rows, so its number of parts must be even.
Art shaded(Whole whole, Fraction share, Color color) {
  // Checked before `cells` divides: 5 parts in two rows would give 2 columns and a third row.
  if (whole == Whole::Tray && share.of % 2 != 0) {
    throw BuildError("a tray cannot be cut into ", share.of);
  }
  return whole == Whole::Pie     ? pie(share, color)
         : whole == Whole::Strip ? cells(share, 1, {280, 150}, color)
                                 : cells(share, 2, {280, 190}, color);
}

Art written(Fraction fraction) {
  return Art()
      .text(concat(fraction.parts), {0, -34}, 58, colors::ink, Face::Bold)
      .line({-38, 0}, {38, 0}, stroke(colors::ink, 6))
      .text(concat(fraction.of), {0, 36}, 58, colors::ink, Face::Bold);
}

// Judges by worth and not by the written numbers, so none of `others` may equal the answer: 2/4
// beside 1/2 would count as a second right choice, and `roundClip` would throw.
std::vector<Choice> writtenChoices(Fraction answer, std::vector<Fraction> others) {
  others.push_back(answer);
  return choicesOf(others, written, [&](Fraction other) { return other.isWorth(answer); });
}

// Unlike `writtenChoices`, this adds nothing: `shares` must itself hold one fraction worth the
// answer and three that are not.
std::vector<Choice> shadedChoices(Whole whole, Fraction answer, const std::vector<Fraction>& shares,
                                  Color color) {
  return choicesOf(
      shares, [&](Fraction share) { return shaded(whole, share, color); },
      [&](Fraction share) { return share.isWorth(answer); });
}

Round nameShare(Whole whole, Fraction share, Color color, const std::vector<Fraction>& others) {
  return {"涂色部分是整个图形的几分之几？", shaded(whole, share, color),
          writtenChoices(share, others)};
}

Round findShare(Whole whole, Fraction wanted, Color color, const std::vector<Fraction>& shares) {
  return {"哪个图形的涂色部分能用这个分数表示？", written(wanted).scaled(1.6),
          shadedChoices(whole, wanted, shares, color)};
}

// The coloured share itself joins the wrong answers, so callers give two others, not three. For
// 1/6 the answer is 5/6. A share of one half would not do, as the rest would be worth the same.
Round nameRest(Whole whole, Fraction share, Color color, std::vector<Fraction> others) {
  others.push_back(share);
  return {"没有涂色的部分是整个图形的几分之几？", shaded(whole, share, color),
          writtenChoices({share.of - share.parts, share.of}, others)};
}

Round addShares(int first, int second, int of, Color color) {
  const int sum = first + second;
  const Art figure = Art()
                         .add(pie({first, of}, color), Point{-170, 0})
                         .add(glyph(Glyph::Plus, 70, colors::ink))
                         .add(pie({second, of}, color), Point{170, 0});
  // The mistakes are adding the denominators too, and being one part out: 1/5 and 2/5 make 3/5,
  // against 3/10, 4/5 and 2/5.
  return {"两块涂色部分合起来是一个圆的几分之几？", figure,
          writtenChoices({sum, of}, {{sum, 2 * of}, {sum + 1, of}, {sum - 1, of}})};
}

Round findEqual(Fraction share, Color color, const std::vector<Fraction>& shares) {
  return {"哪个圆涂色部分表示的分数和它相等？", pie(share, color),
          shadedChoices(Whole::Pie, share, shares, color)};
}

const Recipe fractions("generated/fractions", [](Site& site) {
  using enum Whole;
  using namespace colors;
  // The place in this list is the round's number, which also names its recording, so moving a
  // round means moving its recording.
  writeRounds(
      site, 99,
      {nameShare(Pie, {1, 2}, orange, {{1, 3}, {1, 4}, {2, 3}}),
       nameShare(Strip, {1, 3}, blue, {{1, 2}, {2, 3}, {1, 4}}),
       nameShare(Pie, {3, 4}, green, {{1, 4}, {1, 3}, {2, 4}}),
       nameShare(Strip, {2, 5}, purple, {{3, 5}, {2, 3}, {1, 5}}),
       nameShare(Tray, {5, 8}, red, {{3, 8}, {3, 5}, {5, 6}}),

       findShare(Pie, {1, 4}, red, {{1, 4}, {1, 3}, {1, 5}, {3, 4}}),
       findShare(Strip, {2, 3}, green, {{2, 3}, {1, 3}, {2, 5}, {2, 4}}),
       findShare(Pie, {3, 5}, blue, {{3, 5}, {2, 5}, {3, 8}, {3, 4}}),
       findShare(Tray, {5, 6}, orange, {{5, 6}, {1, 6}, {5, 8}, {4, 6}}),
       findShare(Pie, {3, 8}, purple, {{3, 8}, {5, 8}, {3, 6}, {2, 8}}),

       nameRest(Pie, {1, 6}, green, {{1, 5}, {4, 6}}),
       nameRest(Tray, {7, 10}, blue, {{3, 7}, {4, 10}}), addShares(1, 2, 5, orange),
       addShares(3, 2, 8, purple), findEqual({1, 2}, red, {{2, 4}, {1, 3}, {2, 6}, {5, 8}})});
});

}  // namespace
}  // namespace kit::generated
