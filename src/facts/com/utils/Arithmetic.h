// The catalogue of question generators. Each call draws one fresh question of a fixed kind; the
// caller's arguments must make the draw possible.
#pragma once

#include "facts/com/utils/GeneratedQuestion.h"

namespace app::com::utils::Arithmetic {

/// a+b with both addends in the range or, with `limitAnswer`, the sum. With `decimal`, each addend
/// gains a fraction of `decimalCound` places.
GeneratedQuestion fun1(int max, int min = 0, bool limitAnswer = false, bool decimal = false,
                       unsigned decimalCound = 1);
/// a-b with both in the range, the larger first.
GeneratedQuestion fun2(int max, int min = 0, bool decimal = false, unsigned decimalCound = 1);
/// a×b with both in the range.
GeneratedQuestion fun3(int max, int min = 0);
/// An exact division with divisor and quotient in the range, which must hold more than 0.
GeneratedQuestion fun4(int max, int min = 0);
/// Addition within 20 without carrying.
GeneratedQuestion fun5();
/// One-digit addition with carrying.
GeneratedQuestion fun6();
/// Subtraction within 20 without borrowing.
GeneratedQuestion fun7();
/// Subtraction within 20 with borrowing.
GeneratedQuestion fun8();
/// Adds whole hundreds ("b") or whole thousands ("q").
GeneratedQuestion fun9(std::string_view bq);
/// Subtracts whole hundreds ("b") or whole thousands ("q").
GeneratedQuestion fun10(std::string_view bq);
/// A division of numbers with so many digits that leaves a remainder.
GeneratedQuestion fun11(unsigned digit1, unsigned digit2);
/// Whole tens times a number below 100.
GeneratedQuestion fun12();
/// Whole hundreds times whole tens.
GeneratedQuestion fun13();
/// Whole tens below 100 by whole tens.
GeneratedQuestion fun14();
/// A division of the times table, with dividend and divisor times 10.
GeneratedQuestion fun15();
/// Three-digit whole tens by whole tens.
GeneratedQuestion fun16();
/// A one-place decimal times a digit or a number of tenths.
GeneratedQuestion fun17();
/// `fun17` backwards, as a division.
GeneratedQuestion fun18();
/// A one-place decimal times whole tens or hundreds.
GeneratedQuestion fun19();
/// Three one-place decimals and two operators.
GeneratedQuestion fun20();
/// An exact division of a number up to `n`, whose divisor or quotient is one digit.
GeneratedQuestion fun21(int n);
/// A product ("cheng") or a quotient ("chu") of the times table, and one "+" or "-".
GeneratedQuestion fun22(std::string_view type, int maxAnswer = 100);
/// Adds ("jia") or subtracts ("jian") whole tens from 100 to 990.
GeneratedQuestion fun23(std::string_view type);
/// Three whole tens, added and subtracted.
GeneratedQuestion fun24();
/// Whole hundreds less a number of at least 100.
GeneratedQuestion fun25();
/// Three numbers of at least three digits, added and subtracted.
GeneratedQuestion fun26();
/// A product of an `a`-digit and a `b`-digit number, in either order.
GeneratedQuestion fun27(unsigned a, unsigned b);
/// A digit times a three-digit number with 0 in the middle.
GeneratedQuestion fun28();
/// Two digits by one digit.
GeneratedQuestion fun29();
/// Three digits by one digit.
GeneratedQuestion fun30();
/// Two digits times one digit times one digit.
GeneratedQuestion fun31();
/// Whole hundreds divided twice.
GeneratedQuestion fun32();
/// A three-digit number with 0 in the middle by one digit.
GeneratedQuestion fun33();
/// A divisor from 10 to 19 and a quotient up to 5.
GeneratedQuestion fun34();
/// A two-digit divisor and a one-digit quotient.
GeneratedQuestion fun35();
/// A decimal times a division of `fun18`.
GeneratedQuestion fun36();
/// Three digits by whole tens, with a remainder that may be 0.
GeneratedQuestion fun37();

}  // namespace app::com::utils::Arithmetic
