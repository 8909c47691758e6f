/*
 * Draws random arithmetic questions. The `fun` functions choose the operands, often so that the
 * answer comes out whole or not negative, and hand them to a builder such as `sum` or `reversed`,
 * which works out the answer. A `GeneratedQuestion` lists its operands and then the answer, after
 * which a division with remainder adds the remainder, with one sign for each step. `followedBy`
 * and `scaled` rework a finished question into a longer or larger one.
 */
#include "facts/com/utils/Arithmetic.h"

#include <array>
#include <cmath>

#include "facts/com/utils/UtilRandom.h"
#include "platform/base/Random.h"

namespace app::com::utils::Arithmetic {
namespace {

using UtilHelp::getDigit;

int between(int low, int high) {
  return UtilHelp::getRand(high, low);
}

int between(int low, double high) {
  return between(low, static_cast<int>(high));
}

bool heads() {
  return between(0, 1) == 1;
}

template <class List>
auto pick(const List& list) {
  // Returned by value, so it may come from a temporary list. The list must not be empty.
  return list[between(0, static_cast<int>(list.size()) - 1)];
}

double cut(double value, unsigned places) {
  return UtilHelp::getNum(value, places);
}

/// Every decimal that comes out of a calculation goes through this, which sheds the binary noise.
double rounded(double value, unsigned places) {
  return UtilHelp::getNum(value, places, true);
}

double fraction(unsigned places) {
  return cut(randomFraction(), places);
}

// Operands and answer are rounded alike, so decimal operands need `places`; the default 0 makes
// them whole.
GeneratedQuestion sum(double a, double b, unsigned places = 0) {
  return {{rounded(a, places), rounded(b, places), rounded(a + b, places)}, {"+"}};
}

GeneratedQuestion difference(double a, double b, unsigned places = 0) {
  return {{rounded(a, places), rounded(b, places), rounded(a - b, places)}, {"-"}};
}

GeneratedQuestion product(double a, double b, unsigned places = 0) {
  return {{a, b, rounded(a * b, places)}, {"×"}};
}

GeneratedQuestion productInEitherOrder(double a, double b) {
  return heads() ? product(b, a) : product(a, b);
}

GeneratedQuestion division(double dividend, double divisor) {
  // The quotient is not rounded, so callers pass a dividend that the divisor divides.
  return {{dividend, divisor, dividend / divisor}, {"÷"}};
}

GeneratedQuestion divisionWithRemainder(double dividend, double divisor) {
  return {{dividend, divisor, std::floor(dividend / divisor), std::fmod(dividend, divisor)}, {"÷"}};
}

/// a×b=c read backwards: c÷b=a.
GeneratedQuestion reversed(const GeneratedQuestion& product) {
  return {{product[2], product[1], product[0]}, {"÷"}};
}

// The answer is multiplied as well, which holds for sums and differences but not for products:
// 3+4=7 times 100 is 300+400=700.
GeneratedQuestion scaled(GeneratedQuestion question, int factor) {
  for (double& number : question.numbers) {
    number *= factor;
  }
  return question;
}

/// The question followed by one more operation, which gives `result`.
GeneratedQuestion followedBy(GeneratedQuestion question, std::string sign, double operand,
                             double result) {
  // The old answer gives way to the new operand: {3, 4, 7} with minus 2 becomes {3, 4, 2, 5}.
  question.numbers.back() = operand;
  question.numbers.push_back(result);
  question.operators.push_back(std::move(sign));
  return question;
}

GeneratedQuestion thenPlus(const GeneratedQuestion& question, double operand) {
  return followedBy(question, "+", operand, rounded(question.answer() + operand, 1));
}

GeneratedQuestion thenMinus(const GeneratedQuestion& question, double operand) {
  return followedBy(question, "-", operand, rounded(question.answer() - operand, 1));
}

/// The divisors of `number` among 1 to 9.
std::vector<int> digitDivisors(int number) {
  std::vector<int> divisors;
  for (int digit = 1; digit <= 9; ++digit) {
    if (number % digit == 0) {
      divisors.push_back(digit);
    }
  }
  return divisors;
}

/// 1.1 to 9.9, never whole.
double onePlaceDecimal() {
  int tenths = 0;
  while (tenths % 10 == 0) {
    tenths = between(11, 99);
  }
  return tenths / 10.0;
}

/// An exact division by one digit, with a dividend from `lowest` to `highest`.
GeneratedQuestion divisionByDigit(int lowest, int highest) {
  const int divisor = between(1, 9);
  // The lower bound is rounded up, the upper down: for 10 to 99 and divisor 7 the quotient runs
  // from 2 to 14, the dividend from 14 to 98.
  const int quotient = between((lowest + divisor - 1) / divisor, highest / divisor);
  return division(divisor * quotient, divisor);
}

/// A multiple of the divisor with three digits and 0 in the middle.
int hollowMultipleOf(int divisor) {
  switch (divisor) {
    case 2:
    case 4:
    case 5: {
      // 100 is a multiple of 2, 4 and 5 alike, so only the units matter: 4 or 8 for divisor 4.
      const int hundreds = between(1, 9);
      return 100 * hundreds + divisor * between(1, 9 / divisor);
    }
    case 3: {
      // Divisible by 3 when the digit sum is: sum 6 with hundreds 2 gives 204 = 3 × 68. The
      // hundreds stop below the sum, so the units are never 0.
      const int digitSum = 3 * between(1, 3);
      const int hundreds = between(1, digitSum - 1);
      return 100 * hundreds + digitSum - hundreds;
    }
    case 6: {
      // Even units, and hundreds that bring the digit sum to a multiple of 3: units 8 need 1, 4 or
      // 7, as in 408 = 6 × 68.
      const int units = 2 * between(1, 4);
      const int lowestHundreds = 3 - units % 3;
      return 100 * (lowestHundreds + 3 * between(0, 2)) + units;
    }
    default: {
      // Digit sum 9, right for 9, the one divisor that `fun33` leaves to this case.
      const int hundreds = between(1, 9);
      return 100 * hundreds + 9 - hundreds;
    }
  }
}

int unitOf(std::string_view bq) {
  return bq == "b" ? 100 : 1000;
}

}  // namespace

GeneratedQuestion fun1(int max, int min, bool limitAnswer, bool decimal, unsigned decimalCound) {
  // With `limitAnswer` the first draw is the total, not an addend: 7 and then 3 give 4+3=7. `min`
  // then binds only the total, and fractions come on top.
  const int first = between(min, max);
  double b = limitAnswer ? between(0, first) : between(min, max);
  double a = limitAnswer ? first - b : first;
  if (decimal) {
    a += fraction(decimalCound);
    b += fraction(decimalCound);
  }
  return sum(a, b, decimalCound);
}

GeneratedQuestion fun2(int max, int min, bool decimal, unsigned decimalCound) {
  double a = decimal ? fraction(decimalCound) : 0;
  double b = decimal ? fraction(decimalCound) : 0;
  a += between(min, max);
  b += between(min, max);
  // The larger goes first, so the answer is never negative.
  return difference(std::max(a, b), std::min(a, b), decimalCound);
}

GeneratedQuestion fun3(int max, int min) {
  const int a = between(min, max);
  return product(a, between(min, max));
}

GeneratedQuestion fun4(int max, int min) {
  GeneratedQuestion drawn = fun3(max, min);
  // The second factor becomes the divisor, so 0 is drawn again; the range has to hold another
  // number.
  while (drawn[1] == 0) {
    drawn = fun3(max, min);
  }
  return reversed(drawn);
}

GeneratedQuestion fun5() {
  const int total = between(10, 19);
  const bool largerIsSecond = heads();
  const int larger = between(10, total);
  return largerIsSecond ? sum(total - larger, larger) : sum(larger, total - larger);
}

GeneratedQuestion fun6() {
  const int total = between(11, 18);
  // Keeps both addends from total − 9 to 9, so that every sum carries: total 13 gives 4 to 9.
  const int b = between(total - 9, 9);
  return sum(total - b, b);
}

GeneratedQuestion fun7() {
  const int a = between(10, 20);
  return difference(a, between(0, a % 10));
}

GeneratedQuestion fun8() {
  const int a = between(11, 18);
  // More than the units of `a`, so a ten is always broken: 13 takes away 4 to 9.
  return difference(a, between(a % 10 + 1, 9));
}

GeneratedQuestion fun9(std::string_view bq) {
  return scaled(fun1(9, 1), unitOf(bq));
}

GeneratedQuestion fun10(std::string_view bq) {
  return scaled(fun2(9, 1), unitOf(bq));
}

GeneratedQuestion fun11(unsigned digit1, unsigned digit2) {
  GeneratedQuestion drawn;
  while (drawn.remainder() == 0) {
    const double a = getDigit(digit1);
    const double b = getDigit(digit2);
    drawn = divisionWithRemainder(std::max(a, b), std::min(a, b));
  }
  return drawn;
}

GeneratedQuestion fun12() {
  const int tens = between(1, 9) * 10;
  return productInEitherOrder(tens, between(0, 99));
}

GeneratedQuestion fun13() {
  const int hundreds = between(1, 9) * 100;
  return productInEitherOrder(hundreds, between(1, 9) * 10);
}

GeneratedQuestion fun14() {
  const int tens = between(1, 9);
  // The tens 6 may take 1, 2, 3 or 6, as in 60÷20=3; the factor 10 cancels out, so the quotient is
  // whole.
  return division(tens * 10, pick(digitDivisors(tens)) * 10);
}

GeneratedQuestion fun15() {
  const GeneratedQuestion table = fun4(9, 1);
  return division(table[0] * 10, table[1] * 10);
}

GeneratedQuestion fun16() {
  const int tens = between(10, 99);
  return division(tens * 10, pick(digitDivisors(tens)) * 10);
}

GeneratedQuestion fun17() {
  const double a = onePlaceDecimal();
  const double b = between(1, 9);
  return product(a, heads() ? b / 10 : b, 2);
}

GeneratedQuestion fun18() {
  return reversed(fun17());
}

GeneratedQuestion fun19() {
  const double a = onePlaceDecimal();
  const int b = between(1, 9);
  // Tenths times a multiple of 10 are whole, so the answer needs no places: 2.3×40=92.
  return product(a, b * (heads() ? 10 : 100));
}

GeneratedQuestion fun20() {
  const bool adds = heads();
  const bool multiplies = !heads();
  const GeneratedQuestion first = adds ? fun1(9, 0, false, true) : fun2(9, 0, true);
  if (multiplies) {
    const double x = cut(0.1 + 0.8 * randomFraction(), 1);
    // Multiplication goes first, so the answer is not built on that of `first`: 3.2+1.5 with ×0.4
    // gives 3.2+0.6=3.8.
    return followedBy(first, "×", x, rounded(first[0] + (adds ? x : -x) * first[1], 2));
  }
  return adds ? thenMinus(first, cut(randomFraction() * first.answer(), 1))
              : thenPlus(first, cut(randomFraction() * 10, 1));
}

GeneratedQuestion fun21(int n) {
  const int dividend = between(1, n);
  std::vector<int> divisors;
  for (const int digit : digitDivisors(dividend)) {
    divisors.push_back(digit);
    // The cofactor too, so that 12 may also be divided by 12. 1 divides everything, so the list is
    // never empty.
    divisors.push_back(dividend / digit);
  }
  return division(dividend, pick(divisors));
}

GeneratedQuestion fun22(std::string_view type, int maxAnswer) {
  const GeneratedQuestion pair = type == "cheng" ? fun3(9, 1) : fun4(9, 1);
  // `maxAnswer` has to reach this value, up to 81 for "cheng", for the ranges below to run
  // upwards.
  const int value = pair.whole(2);
  const bool pairIsFirst = !heads();
  const bool adds = !heads();
  if (pairIsFirst) {
    return adds ? thenPlus(pair, between(0, maxAnswer - value))
                : thenMinus(pair, between(0, value));
  }
  // For a difference the value is added to both bounds, which keeps the answer from 0 to
  // `maxAnswer`.
  const double first = adds ? between(0, maxAnswer - value) : between(value, maxAnswer + value);
  return {{first, pair[0], pair[1], adds ? first + value : first - value},
          {adds ? "+" : "-", pair.operators[0]}};
}

GeneratedQuestion fun23(std::string_view type) {
  return scaled(type == "jia" ? fun1(99, 10) : fun2(99, 10), 10);
}

GeneratedQuestion fun24() {
  const bool adds = heads();
  const GeneratedQuestion first = fun23(adds ? "jia" : "jian");
  return adds ? thenMinus(first, between(10, first.answer() / 10) * 10)
              : thenPlus(first, between(10, 99) * 10);
}

GeneratedQuestion fun25() {
  const int a = between(1, 9) * 100;
  return difference(a, between(100, a));
}

GeneratedQuestion fun26() {
  const bool adds = heads();
  const double a = getDigit(3);
  const GeneratedQuestion first = adds ? sum(a, getDigit(3)) : difference(a, between(100, a));
  return adds ? thenMinus(first, between(100, first.answer())) : thenPlus(first, getDigit(3));
}

GeneratedQuestion fun27(unsigned a, unsigned b) {
  const double x = getDigit(a);
  return productInEitherOrder(x, getDigit(b));
}

GeneratedQuestion fun28() {
  const double digit = getDigit(1);
  const int hundreds = between(1, 9) * 100;
  return productInEitherOrder(digit, hundreds + getDigit(1));
}

GeneratedQuestion fun29() {
  return divisionByDigit(10, 99);
}

GeneratedQuestion fun30() {
  return divisionByDigit(100, 999);
}

GeneratedQuestion fun31() {
  const double a = getDigit(2);
  const double b = getDigit(1);
  const double c = getDigit(1);
  return followedBy(product(a, b), "×", c, a * b * c);
}

GeneratedQuestion fun32() {
  // Each pair multiplies to a divisor of 100, so hundreds divide evenly in either order:
  // 300÷4÷5=15.
  std::vector<int> divisors = pick(std::vector<std::vector<int>>{{2, 2}, {2, 5}, {4, 5}, {5, 5}});
  UtilHelp::randomArray(divisors);
  const GeneratedQuestion first = division(between(1, 9) * 100, divisors[0]);
  return followedBy(first, "÷", divisors[1], first.answer() / divisors[1]);
}

GeneratedQuestion fun33() {
  const int divisor = pick(std::array{2, 3, 4, 5, 6, 9});
  return division(hollowMultipleOf(divisor), divisor);
}

GeneratedQuestion fun34() {
  const int divisor = between(10, 19);
  return division(divisor * between(1, 5), divisor);
}

GeneratedQuestion fun35() {
  const int divisor = between(10, 99);
  return division(divisor * between(1, 9), divisor);
}

GeneratedQuestion fun36() {
  const GeneratedQuestion last = fun18();
  const int units = between(1, 9);
  const double x = (10 * units + between(1, 9)) / 10.0;
  // c÷b=a from `fun18` makes x×c÷b=x×a: 1.5×0.92÷0.4=1.5×2.3=3.45.
  return {{x, last[0], last[1], rounded(x * last.answer(), 2)}, {"×", "÷"}};
}

GeneratedQuestion fun37() {
  const int dividend = between(100, 999);
  return divisionWithRemainder(dividend, between(1, 9) * 10);
}

}  // namespace app::com::utils::Arithmetic
