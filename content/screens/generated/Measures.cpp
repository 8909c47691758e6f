// Level 100: perimeter and area on a grid.
#include "screens/generated/Rounds.h"
#include "screens/generated/Tiles.h"

namespace kit::generated {
namespace {

using Measure = int (Tiles::*)() const;

/// The figure on grid paper, beside one square that says what a square measures.
Art withLegend(const Tiles& figure, Color color, const std::string& what,
               const std::string& amount) {
  // The figure and the sample square share this size, so the sample is true to scale.
  constexpr double side = 44;
  Art art = figure.drawn(side, color, 1).centred();
  // Measured from the centred figure, so the legend stays clear of it whatever its width. `within`
  // later centres the two together.
  const double x = art.bounds().right() + 100;
  return art.add(Tiles("#").drawn(side, color).centred(), Point{x, -50})
      .text(what, {x, 4}, 26, colors::ink)
      .text(amount, {x, 42}, 26, colors::ink);
}

Round perimeterOf(const Tiles& figure, Color color) {
  const int answer = figure.perimeter();
  // Confusing perimeter with area comes first among the mistakes: 3 by 2 squares give 10, against
  // 6, 12 and 8. If the area equals the perimeter, `numberChoices` skips it and takes a neighbour
  // of the answer.
  return {"这个图形的周长{chang2}是多少？", withLegend(figure, color, "每格边长", "1厘米"),
          numberChoices(answer, "厘米", {figure.area(), answer + 2, answer - 2})};
}

Round areaOf(const Tiles& figure, Color color) {
  return {"这个图形的面积是多少？", withLegend(figure, color, "每格面积", "1平方厘米"),
          numberChoices(figure.area(), "平方厘米", {figure.perimeter()})};
}

// The same member function measures the figure and the candidates, and exactly one candidate must
// match.
Round findAlike(Measure measure, const Tiles& figure, Color color,
                const std::vector<Tiles>& candidates) {
  // One size of square throughout, so that the eye may compare too.
  constexpr double side = 44;
  // At 44 a candidate of up to 4 columns and 3 rows is 176 by 132 and fits `answerRoom`. A larger
  // one would be shrunk by `within`, and the squares would no longer be of one size.
  return {concat("哪个图形的", measure == &Tiles::area ? "面积" : "周长{chang2}", "和它相等？"),
          figure.drawn(side, color, 1),
          choicesOf(
              candidates, [&](const Tiles& other) { return other.drawn(side, color); },
              [&](const Tiles& other) { return (other.*measure)() == (figure.*measure)(); })};
}

const Recipe measures("generated/measures", [](Site& site) {
  using namespace colors;
  // Typed pointers that `findAlike` can call and compare. For the perimeter of "###/###", which is
  // 10, "####" is right, while "##/##", "####/####" and "###" give 8, 12 and 8.
  constexpr Measure area = &Tiles::area;
  constexpr Measure perimeter = &Tiles::perimeter;
  writeRounds(
      site, 100,
      {perimeterOf("###/###", orange), perimeterOf("###/###/###", blue),
       perimeterOf("#####/#####", green), perimeterOf("##../##../####", purple),
       perimeterOf("#..#/####", red),

       areaOf("####/####", blue), areaOf("#####/#####/#####", orange),
       areaOf("#.../##../####", red), areaOf("..#../.###./#####", green),
       areaOf("##.##/#####/##.##", purple),

       findAlike(area, "##/##", green, {"#../###", "###", "###/##.", "###/###"}),
       findAlike(perimeter, "###/###", orange, {"####", "##/##", "####/####", "###"}),
       findAlike(area, "######", purple, {"###/###", "####/####", ".#./###/.#.", "####/###."}),
       findAlike(perimeter, "###/###/###", red,
                 {"####/####", "###/###", "####/####/####", "##/##"}),
       findAlike(area, "####/####", blue,
                 {"###/###/##.", "###/###/###", "#.#/###/#.#", "#../##./###"})});
});

}  // namespace
}  // namespace kit::generated
