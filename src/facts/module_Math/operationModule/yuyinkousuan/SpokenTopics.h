// The question types of spoken arithmetic, numbered from 1.
#pragma once

#include "facts/com/utils/GeneratedQuestion.h"

namespace app::module_Math::operationModule::yuyinkousuan {

inline constexpr int typeCount = 12;

std::string titleOfType(int type);
com::utils::GeneratedQuestion drawOfType(int type);

}  // namespace app::module_Math::operationModule::yuyinkousuan
