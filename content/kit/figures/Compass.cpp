/*
 * Looks up names and unit steps by the enumerator's value, so both tables must keep the enum's
 * order, and draws the rose from them.
 */
#include "kit/figures/Compass.h"

namespace kit {

std::string nameOf(Direction direction) {
  constexpr const char* names[] = {"北", "南", "西", "东"};
  return names[static_cast<int>(direction)];
}

Point stepTo(Direction direction) {
  constexpr Point steps[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  return steps[static_cast<int>(direction)];
}

Art compassRose(double diameter) {
  using enum Direction;
  Art art = disc(200, colors::sun).circle({}, 84, colors::cream);
  for (const Direction direction : {West, East, South, North}) {
    const Point step = stepTo(direction);
    // Swapping the coordinates gives the step across: north, {0, -1}, yields {-11, 0}, so the
    // needle is 22 wide at its base.
    const Point across{step.y * 11, step.x * 11};
    const Color color = direction == North ? colors::red : colors::blue;
    art.polygon({step * 42, across, -across}, color)
        .text(nameOf(direction), step * 62, 33, direction == North ? color : colors::ink,
              Face::Bold);
  }
  return art.circle({}, 6, colors::white).scaled(diameter / 200);
}

}  // namespace kit
