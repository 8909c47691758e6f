// One arithmetic question with its answer, as the generators of `Arithmetic` draw it.
#pragma once

#include <string>
#include <vector>

#include "facts/Namespaces.h"
#include "platform/base/Text.h"

namespace app::com::utils {

struct GeneratedQuestion {
  /// The operands in the order shown, then the result; for a division with remainder the quotient
  /// and then the remainder. A decimal is the double nearest to its digits, so `numberText` writes
  /// it without noise.
  std::vector<double> numbers;
  /// "+", "-", "×" or "÷" for each gap between two operands.
  std::vector<std::string> operators;

  double operator[](std::size_t index) const { return numbers.at(index); }
  /// For the generators that draw whole numbers.
  int whole(std::size_t index) const { return static_cast<int>(numbers.at(index)); }

  /// The result; of a division with remainder, the quotient.
  double answer() const { return numbers.at(operators.size() + 1); }
  bool hasRemainder() const { return numbers.size() > operators.size() + 2; }
  double remainder() const { return hasRemainder() ? numbers.back() : 0; }

  /// Operands and operators without spaces and without "=": "12+3×4".
  std::string text() const {
    std::string text = numberText(numbers.at(0));
    for (std::size_t gap = 0; gap < operators.size(); ++gap) {
      text += concat(operators[gap], numbers.at(gap + 1));
    }
    return text;
  }
};

}  // namespace app::com::utils
