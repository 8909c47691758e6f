/*
 * Draws random operands and works out the rows that solve them. drawOperands leaves them in an
 * order that workOut relies on: the larger comes first in a difference or a quotient, so that no
 * row is negative and no quotient is 0.
 */
#include "app/module_Math/operationModule/shushi/Working.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "facts/com/utils/UtilRandom.h"

namespace app::module_Math::operationModule::shushi {

namespace {

using enum OperationType;

int drawOperand(OperationType type, int max) {
  int operand = 0;
  do {
    operand = com::utils::UtilHelp::getRounded(max);
  } while (type == TYPE_CHENG && operand % 10 == 0);
  // A divisor must not be 0. The dividend is raised to 1 as well, since only the later sort
  // settles which operand is which.
  return type == TYPE_CHU ? std::max(operand, 1) : operand;
}

// 23 × 105 gives 115, then 23 shifted by 2, then the total 2415; the 0 in the middle writes no
// row.
std::vector<AnswerRow> multiply(int top, int multiplier) {
  std::vector<AnswerRow> rows;
  for (int rest = multiplier, shift = 0; rest > 0; rest /= 10, ++shift) {
    if (rest % 10 != 0) {
      rows.push_back({top * (rest % 10), shift});
    }
  }
  if (rows.size() > 1) {
    rows.push_back({top * multiplier});
  }
  return rows;
}

// 156 ÷ 12 gives the quotient 13, the product 12 shifted by 1, the partial dividend 36, its
// product 36 and the remainder 0. A digit that leaves the partial dividend below the divisor adds
// no row.
std::vector<AnswerRow> divide(int dividend, int divisor) {
  std::vector<AnswerRow> rows{{dividend / divisor}};
  const std::string digits = std::to_string(dividend);
  int shift = static_cast<int>(digits.size());
  int partial = 0;
  for (const char digit : digits) {
    partial = partial * 10 + (digit - '0');
    --shift;
    if (partial >= divisor) {
      // The first partial dividend stands in the dividend itself.
      if (rows.size() > 1) {
        rows.push_back({partial, shift});
      }
      rows.push_back({partial - partial % divisor, shift});
      partial %= divisor;
    }
  }
  rows.push_back({partial});
  return rows;
}

}  // namespace

std::vector<int> drawOperands(OperationType type, int max, int addends) {
  std::vector<int> operands(type == TYPE_JIA ? addends : 2);
  std::ranges::generate(operands, [=] { return drawOperand(type, max); });
  std::ranges::sort(operands);
  if (type != TYPE_JIA) {
    std::ranges::reverse(operands);
  }
  return operands;
}

std::vector<AnswerRow> workOut(OperationType type, const std::vector<int>& operands) {
  switch (type) {
    case TYPE_JIAN:
      return {{operands[0] - operands[1]}};
    case TYPE_CHENG:
      return multiply(operands[0], operands[1]);
    case TYPE_CHU:
      return divide(operands[0], operands[1]);
    case TYPE_JIA:
      break;
  }
  return {{std::reduce(operands.begin(), operands.end())}};
}

}  // namespace app::module_Math::operationModule::shushi
