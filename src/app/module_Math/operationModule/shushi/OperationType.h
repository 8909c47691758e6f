// The kinds of column problem.
#pragma once

namespace app::module_Math::operationModule::shushi {

/// Addition, subtraction, multiplication and division.
enum class OperationType { TYPE_JIA, TYPE_JIAN, TYPE_CHENG, TYPE_CHU };

}  // namespace app::module_Math::operationModule::shushi
