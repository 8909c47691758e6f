// The numbers of a column problem: its operands, and the rows that are written to solve it.
#pragma once

#include <vector>

#include "app/module_Math/operationModule/shushi/OperationType.h"

namespace app::module_Math::operationModule::shushi {

struct AnswerRow {
  int value = 0;
  /// Digit places to the left.
  int shift = 0;

  bool operator==(const AnswerRow&) const = default;
};

/// In the order in which they are written. `max` is at least 1.
std::vector<int> drawOperands(OperationType type, int max, int addends);

/// Of a multiplication, the partial products and, with more than one, their total. Of a division,
/// the quotient, then products and partial dividends by turns, and last the remainder.
std::vector<AnswerRow> workOut(OperationType type, const std::vector<int>& operands);

}  // namespace app::module_Math::operationModule::shushi
