// The four directions as a map has them: north at the top.
#pragma once

#include "kit/Theme.h"

namespace kit {

enum class Direction { North, South, West, East };

/// "北", "南", "西", "东".
std::string nameOf(Direction direction);
/// One unit that way.
Point stepTo(Direction direction);
/// A needle with the four names on a disc around the origin.
Art compassRose(double diameter);

}  // namespace kit
