// The arithmetic in a lesson's words: results are worked out here, and what is stated is checked.
#pragma once

#include <string>

namespace kit::lessons {

/// The value of an expression of numbers, + - × ÷ and brackets.
double valueOf(std::string_view expression);
/// The multiplication rhyme: "三四十二", "二三得六".
std::string rhyme(int a, int b);

/// Fills in the results, each between two "*":
///   "9+4=#"   the value;      "14÷4=%"  quotient, `remainderSign` and remainder;
///   "8+2=$"   the value, not between "*", as a step on the way to the answer is written;
///   "[9+4]"   the value alone;    "@34"  the rhyme of 3 and 4.
/// Throws BuildError for an equation that is not true.
std::string reckoned(std::string_view text, std::string_view remainderSign = "余");

/// With blanks around signs, and between numbers and characters, as on a blackboard.
std::string spaced(std::string_view text);

}  // namespace kit::lessons
