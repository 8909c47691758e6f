/*
 * Builds solids out of flat shapes laid over one another, with paler and darker tints of one
 * colour for the light. A block's corners come from the same functions that place things on its
 * faces, so what is painted with them follows the drawn faces. The round solids flatten their base
 * by one shared ratio, and their right side is darkened by a translucent shape that follows the
 * curve of the rim.
 */
#include "kit/figures/Solids.h"

namespace kit {
namespace {

/// One unit of depth: half a unit at 45 degrees.
constexpr Point receding{0.354, -0.354};
/// The height of a round base, as a share of its width.
constexpr double baseShare = 0.3;

// The outline comes from the body's colour, not the face's, so all faces of a solid have the same
// edges.
Style faceOf(Color color, Color body) {
  return Style(color).outlined(body.darker(0.34), 3);
}

}  // namespace

Point Block::onFront(double across, double down) const {
  // Half and half is the origin; on a front 100 wide, across 0 is x = -50 and across 1 is x = 50.
  return {(across - 0.5) * front.width, (down - 0.5) * front.height};
}

Point Block::onTop(double across, double back) const {
  // Starts on the front's upper edge. With a depth of 100, back 1 moves the point 35.4 right and
  // as much up.
  return onFront(across, 0) + receding * (depth * back);
}

Point Block::onSide(double back, double down) const {
  return onFront(1, down) + receding * (depth * back);
}

Art Block::art(Color frontColor, Color topColor, Color sideColor) const {
  // The front is painted last, so its outline lies over the edges it shares with the top and the
  // side.
  return Art()
      .polygon({onTop(0, 0), onTop(0, 1), onTop(1, 1), onTop(1, 0)}, faceOf(topColor, frontColor))
      .polygon({onSide(0, 0), onSide(1, 0), onSide(1, 1), onSide(0, 1)},
               faceOf(sideColor, frontColor))
      .rect(Rect::around({}, front), faceOf(frontColor, frontColor));
}

Art sphere(double diameter, Color color) {
  // Discs that grow paler towards the light make it bulge.
  constexpr int shades = 12;
  Art art = Art().circle({}, 50, color.darker(0.24));
  for (int shade = 1; shade <= shades; ++shade) {
    const double share = static_cast<double>(shade) / shades;
    // The radius shrinks faster than the centre moves, so each disc lies within the one before.
    // The last has radius 9 around {-17, -19}. The tint passes from darker to lighter at a share
    // of 0.3.
    art.circle(Point{-17, -19} * share, 50 - 41 * share,
               share < 0.3 ? color.darker(0.24 - share * 0.8) : color.lighter((share - 0.3) * 0.8));
  }
  return art.circle({-19, -21}, 6, Color{0xFFFFFF, 0.8}).scaled(diameter / 100);
}

Art cylinder(Size size, Color color) {
  const double radius = size.width / 2;
  const double bulge = radius * baseShare;
  // Where the centres of the two end ellipses lie, so that their curves stay within the height: a
  // size of 100 by 200 gives a bulge of 15 and a reach of 85.
  const double reach = size.height / 2 - bulge;
  const std::string wall = concat('M', -radius, ' ', -reach, 'V', reach, 'A', radius, ' ', bulge,
                                  " 0 0 0 ", radius, ' ', reach, 'V', -reach, 'Z');
  // At 0.6 of the radius an ellipse is at 0.8 of its bulge, as 0.36 + 0.64 = 1, so the shade
  // starts exactly on the rim.
  const std::string shade =
      concat('M', radius * 0.6, ' ', -reach, 'V', reach + bulge * 0.8, 'A', radius, ' ', bulge,
             " 0 0 0 ", radius, ' ', reach, 'V', -reach, 'Z');
  return Art()
      .path(wall, faceOf(color, color))
      .path(shade, Color{0x000000, 0.14})
      .line({-radius * 0.66, -reach}, {-radius * 0.66, reach},
            stroke(Color{0xFFFFFF, 0.35}, radius / 6))
      .ellipse({0, -reach}, {radius, bulge}, faceOf(color.lighter(0.4), color));
}

Art cone(Size size, Color color) {
  const double radius = size.width / 2;
  const double bulge = radius * baseShare;
  const double top = -size.height / 2;
  const double base = size.height / 2 - bulge;
  // From the tip to `start`, along the near rim to the right end of the base and back. It serves
  // the whole wall and its shaded part, which differ only in where they start.
  const auto wallFrom = [&](Point start) {
    return concat("M0 ", top, 'L', start.x, ' ', start.y, 'A', radius, ' ', bulge, " 0 0 0 ",
                  radius, ' ', base, 'Z');
  };
  return Art()
      .path(wallFrom({-radius, base}), faceOf(color, color))
      .path(wallFrom({radius * 0.6, base + bulge * 0.8}), Color{0x000000, 0.14})
      .line({-radius * 0.14, top * 0.6}, {-radius * 0.62, base},
            stroke(Color{0xFFFFFF, 0.35}, radius / 9));
}

Art pyramid(Size size, Color color) {
  const Rect box = Rect::around({}, size);
  const Point peak{0, box.y};
  // The near corner of the base. The right one is raised by 0.26 of the width, which makes the
  // base recede: at a width of 100 the corners are at x = -50, 24 and 50, the last 26 higher.
  const Point corner{size.width * 0.24, box.bottom()};
  return Art()
      .polygon({peak, {box.x, box.bottom()}, corner}, faceOf(color, color))
      .polygon({peak, corner, {box.right(), box.bottom() - size.width * 0.26}},
               faceOf(color.darker(0.18), color));
}

}  // namespace kit
