// Where the picture of a level's reward lies.
#pragma once

#include "app/com/data/MathData/Mark.h"
#include "platform/base/Text.h"

namespace app::module_Math {

inline std::string rewardPicture(int level) {
  return concat(Mark::PNAME_LIB(), Mark::movieFolder, "/gif/gif1/", level, ".png");
}

}  // namespace app::module_Math
