// The names of the rewards, one for each level.
#pragma once

#include <array>
#include <string_view>

#include "app/com/conf/GlobalConfig_Math.h"

namespace app::com::data::MathData {

struct MathLevel {
  /// Entry 0 is the reward of level 1.
  static const std::array<std::string_view, GlobalConfigMathState::MaxGameLevels> RewardData1;
};

}  // namespace app::com::data::MathData
