// Figures and small motions that several practices use.
#pragma once

#include "courses/Scene.h"

namespace kit::courses {

/// A picture of the emoji set, of just that height, standing on the origin.
Art standingPicture(const std::string& name, double height);

enum class Arms { Down, Carrying };
/// A child of the given height standing on the origin; `head` is a picture such as "girl-light".
Art schoolchild(const std::string& head, Color shirt, double height, Arms arms = Arms::Down);
/// Lying flat and seen from the side, around the origin.
Art closedBook(Size size, Color cover);
/// Facing left, with its body around the origin. The emoji set's fish are too blue for the sea.
Art goldfish(Color scales = 0xFF9F45, Color fins = colors::red);
/// Sitting, around the origin; the emoji set has only a frog's head.
Art sittingFrog(double width);
/// Facing left, around the origin.
Art turtle(double width);
/// From the origin to the right.
Art arrow(double length, Color color = colors::orange);

/// A leap in an arc, which takes `leapLength` frames from `frame` on.
inline constexpr int leapLength = 20;
Child& leap(Child& child, int frame, Point to);
/// `who` waits on frame 1, and leaps from frame 2, which is labelled "right".
Timeline leaper(const Art& who, Point from, Point to);

}  // namespace kit::courses
