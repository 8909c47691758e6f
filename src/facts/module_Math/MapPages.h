// How the levels are spread over the pages of the menu's map.
#pragma once

#include <algorithm>
#include <array>

namespace app::module_Math {

struct MapPage {
  int firstLevel;
  int lastLevel;
};

inline constexpr std::array<MapPage, 6> mapPages{
    {{1, 13}, {14, 28}, {29, 45}, {46, 64}, {65, 83}, {84, 101}}};

/// From 0; level 0, before the ladder's foot, counts to the first page.
constexpr int mapPageOf(int level) {
  return static_cast<int>(
      std::ranges::count_if(mapPages, [level](MapPage page) { return page.lastLevel < level; }));
}

}  // namespace app::module_Math
