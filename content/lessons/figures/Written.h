// Written methods, which work themselves out and say what they do.
#pragma once

#include "lessons/Figure.h"

namespace kit::lessons {

/// A method's figure, with the words for its steps after the first, which sets the task.
struct Worked {
  std::string words;
  Figure figure;
  /// The figure without the equation that concludes it.
  Figure working;
};

/// With `decimals`, the numbers count tenths or hundredths.
Worked columnSum(int a, int b, int decimals = 0);
Worked columnDifference(int a, int b);
/// `b` has one digit or two; a whole number of tens is set out with its 0 beyond the column, and
/// multiplies as its tens before the 0 comes down into the product.
Worked columnProduct(int a, int b);
/// A decimal times a digit, "2.3" by "4" or "0.6": multiplied as whole numbers, then the product
/// takes as many places as the factors have, with 0s in front where it has too few digits.
Worked decimalProduct(const std::string& a, const std::string& b);
/// With `decimals`, the dividend counts tenths or hundredths and must leave no remainder.
Worked longDivision(int dividend, int divisor, int decimals = 0);
/// The long division set out, and its first division a step at a time as a child learns it: the
/// quotient, the product, what is left, what is left compared with the divisor; then the next digit
/// brought down and the rest of the division.
Figure inFiveSteps(int dividend, int divisor);
/// A divisor of two digits, seen as the nearest ten, and a quotient of one digit: each of
/// `trials` is written in the quotient's place and tried beside the long division, fails, too
/// large or too small, and is crossed out, before the quotient that works is tried and written.
Worked trialDivision(int dividend, int divisor, const std::vector<int>& trials);
/// An expression with two operators, line by line in the order of working.
Worked inTwoSteps(const std::string& expression);

/// The finished working in one step.
inline Figure once(const Worked& worked) {
  return worked.working.atOnce();
}
/// The working a step at a time, set out with its first step, as a story's closing writes it.
inline Figure stepwise(const Worked& worked) {
  return worked.working.joined(1);
}

/// The number, its digits close together; after `wait` more steps, its decimal point hops by
/// `places`, to the right when positive, the digits it passes close up behind it, and a 0 in
/// front that no longer counts is crossed out in pink.
Figure movingPoint(const std::string& number, int places, int wait = 0);
/// Each digit under the name of its place: one step.
Figure placeTable(const std::string& number, Color digitColor = chalk::yellow);

}  // namespace kit::lessons
