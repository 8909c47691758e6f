// Works out a formula from its text, in exact fractions and by the rules taught at school. It
// shares nothing with the generators, so a test can check them or answer a question on screen.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// In lowest terms, with a positive denominator.
struct Fraction {
  Fraction(std::int64_t numerator = 0, std::int64_t denominator = 1);

  bool isWhole() const { return denominator == 1; }
  /// The whole part, cut towards zero: the quotient of a division with remainder.
  std::int64_t whole() const { return numerator / denominator; }
  /// The shortest decimal ("2.22", "4"), or "1/3" when there is none.
  std::string text() const;
  bool operator==(const Fraction&) const = default;

  std::int64_t numerator;
  std::int64_t denominator;
};

std::ostream& operator<<(std::ostream& out, const Fraction& fraction);

struct Evaluation {
  Fraction value;
  /// The numbers and the operators as they are written, from the left.
  std::vector<Fraction> numbers;
  std::vector<std::string> operators;
  /// The result of every single operation.
  std::vector<Fraction> steps;
};

/// Reads decimals, + - × ÷ and brackets; skips blanks and stops at a "=". Throws
/// std::invalid_argument for anything else, and for a division by zero.
Evaluation evaluate(std::string_view formula);

/// `answerTo("0.97+1.25=?")` is "2.22".
inline std::string answerTo(std::string_view formula) {
  return evaluate(formula).value.text();
}

}  // namespace support
