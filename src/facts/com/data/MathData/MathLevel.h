// The names of the rewards, one for each level.
#pragma once

#include <array>
#include <string_view>

#include "facts/Namespaces.h"

namespace app::com::data::MathData {

struct MathLevel {
  /// Entry 0 is the reward of level 1.
  static const std::array<std::string_view, 101> RewardData1;
};

}  // namespace app::com::data::MathData
