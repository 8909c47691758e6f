/*
 * Works out a written formula by recursive descent, in exact fractions. `evaluate` hands the text
 * to a Parser, where `sum` calls `product` and `product` calls `operand`, so × and ÷ bind tighter
 * than + and -; a bracket leads from `operand` back to `sum`. All of them eat from the front of
 * `_rest` and note what they meet in `_result`. Each intermediate value passes through the
 * Fraction constructor, which reduces it and refuses a zero denominator.
 */
#include "support/Formula.h"

#include <numeric>
#include <stdexcept>

namespace support {
namespace {

// Good for one run, since `_rest` and `_result` are used up by it. It holds views, so the text
// must outlive it.
class Parser {
 public:
  explicit Parser(std::string_view formula) : _formula(formula), _rest(formula) {}

  Evaluation run() {
    _result.value = sum();
    // Whatever follows a "=" is ignored, so "1+2=?" passes, while a leftover without one, as in
    // "1+2)", is refused.
    if (!take("=") && !_rest.empty()) {
      refuse();
    }
    return _result;
  }

 private:
  Fraction sum() {
    Fraction value = product();
    for (bool adds = false; (adds = takeOperator("+")) || takeOperator("-");) {
      const Fraction other = product();
      // Cross-multiplied: for 1/2 - 1/3 this is 1 × 2 × -1 = -2, and the next line gives (1 × 3 -
      // 2) / (2 × 3) = 1/6.
      const std::int64_t added = other.numerator * value.denominator * (adds ? 1 : -1);
      value = {value.numerator * other.denominator + added, value.denominator * other.denominator};
      // Steps are noted as they are worked out, not as written: 2+3×4 leaves 12, then 14.
      _result.steps.push_back(value);
    }
    return value;
  }

  Fraction product() {
    Fraction value = operand();
    for (bool times = false; (times = takeOperator("×")) || takeOperator("÷");) {
      Fraction other = operand();
      if (!times) {
        // Dividing is multiplying by the reciprocal. A zero divisor becomes a zero denominator
        // here, and the constructor throws.
        other = {other.denominator, other.numerator};
      }
      value = {value.numerator * other.numerator, value.denominator * other.denominator};
      _result.steps.push_back(value);
    }
    return value;
  }

  Fraction operand() {
    if (take("(")) {
      const Fraction value = sum();
      if (!take(")")) {
        refuse();
      }
      return value;
    }
    std::int64_t digits = 0;
    takeDigits(digits);
    // The decimals are appended to the same digits: "1.25" becomes 125 with scale 100, stored as
    // 5/4. A digit is needed on both sides of the point, and a leading sign is refused.
    const std::int64_t scale = take(".") ? takeDigits(digits) : 1;
    return _result.numbers.emplace_back(digits, scale);
  }

  /// Appends at least one digit to `number` and gives ten to the power of their count.
  std::int64_t takeDigits(std::int64_t& number) {
    // More digits than this are binary noise, and would overflow.
    constexpr std::int64_t longest = 1'000'000'000;
    std::int64_t scale = 1;
    for (; !_rest.empty() && _rest[0] >= '0' && _rest[0] <= '9'; _rest.remove_prefix(1)) {
      number = number * 10 + (_rest[0] - '0');
      scale *= 10;
      // Nine digits pass and the tenth is refused. Whole part and decimals together thus have at
      // most 18 digits, which fit in 64 bits.
      if (scale > longest) {
        refuse();
      }
    }
    if (scale == 1) {
      refuse();
    }
    return scale;
  }

  // Blanks are dropped even when the token is not found. `operand` relies on this: looking for "("
  // clears the way for takeDigits, which skips none.
  bool take(std::string_view token) {
    while (_rest.starts_with(' ')) {
      _rest.remove_prefix(1);
    }
    const bool found = _rest.starts_with(token);
    _rest.remove_prefix(found ? token.size() : 0);
    return found;
  }

  bool takeOperator(std::string_view sign) {
    const bool found = take(sign);
    if (found) {
      _result.operators.emplace_back(sign);
    }
    return found;
  }

  [[noreturn]] void refuse() const {
    throw std::invalid_argument("not a formula: " + std::string(_formula));
  }

  std::string_view _formula;
  std::string_view _rest;
  Evaluation _result;
};

}  // namespace

Fraction::Fraction(std::int64_t top, std::int64_t bottom) {
  if (bottom == 0) {
    throw std::invalid_argument("division by zero");
  }
  // Taking on the sign of `bottom` keeps the denominator positive: 3/-6 is divided by -3 and gives
  // -1/2. Zero becomes 0/1. Equal values thus have equal members, as the defaulted comparison
  // needs.
  const std::int64_t common = std::gcd(top, bottom) * (bottom < 0 ? -1 : 1);
  numerator = top / common;
  denominator = bottom / common;
}

std::string Fraction::text() const {
  // Only denominators that divide 10^9 are written as decimals, which also ends the loop below
  // after at most nine digits.
  if (1'000'000'000 % denominator != 0) {
    return std::to_string(numerator) + "/" + std::to_string(denominator);
  }
  // The sign is written separately because the whole part of -1/2 is 0 and would lose it.
  std::string text = (numerator < 0 ? "-" : "") + std::to_string(std::abs(whole()));
  text += isWhole() ? "" : ".";
  // Long division: for 5/4 the rest 1 gives digit 2 and rest 2, then digit 5 and rest 0, so
  // "1.25".
  for (auto rest = std::abs(numerator) % denominator; rest != 0; rest = rest * 10 % denominator) {
    text += static_cast<char>('0' + rest * 10 / denominator);
  }
  return text;
}

std::ostream& operator<<(std::ostream& out, const Fraction& fraction) {
  return out << fraction.text();
}

Evaluation evaluate(std::string_view formula) {
  return Parser(formula).run();
}

}  // namespace support
