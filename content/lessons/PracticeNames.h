// The names of each level's three practices, for the level card and the review.
#pragma once

#include <array>
#include <string>

namespace kit::lessons {

std::array<std::string, 3> practiceNames(int level);

}  // namespace kit::lessons
