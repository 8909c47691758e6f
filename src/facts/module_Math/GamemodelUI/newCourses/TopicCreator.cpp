/*
 * Turns a course number into one multiple-choice question. `fun` looks the course up in a constant
 * table and runs its entry. That entry goes through `ask` when an arithmetic helper supplies both
 * text and answer, or through `formula` when the answer is drawn first and a formula is built for
 * it. Both end in `create`, which adds three wrong values, shuffles them and writes them as text.
 */
#include "facts/module_Math/GamemodelUI/newCourses/TopicCreator.h"

#include <algorithm>
#include <map>

#include "facts/com/utils/Arithmetic.h"
#include "facts/com/utils/MixedFormula.h"
#include "facts/com/utils/UtilRandom.h"

namespace app::module_Math::GamemodelUI::newCourses {
namespace {

using namespace Arithmetic;

// Stands between quotient and remainder in an option, as in 7······2.
constexpr const char* remainderSign = "······";

bool coin() {
  return UtilHelp::getRand(1) == 1;
}

// A remainder of 0 is passed on as none, so a division that comes out even gets plain numbers as
// options.
TopicRecord ask(const GeneratedQuestion& question) {
  const int remainder = static_cast<int>(question.remainder());
  return TopicCreator::create(question.text(), question.answer(),
                              remainder != 0 ? std::optional(remainder) : std::nullopt);
}

// The upper bound goes first to `getRand`: course 48 passes 20 and 9, so its answer is drawn from
// 9 to 20.
TopicRecord formula(const MixedFormula::Options& options, int leastAnswer, int operators) {
  const int answer = UtilHelp::getRand(options.maxNum, leastAnswer);
  return TopicCreator::create(MixedFormula(options, answer, operators).getFormula(), answer);
}

// Needs an entry for each course from `firstCourse` to `lastCourse`. The lambdas capture nothing,
// which lets them convert to plain function pointers, and a `coin` in one is tossed anew for each
// question.
const std::map<int, TopicRecord (*)()> topics{
    {46, [] { return ask(fun6()); }},
    {47, [] { return ask(fun8()); }},
    {48,
     [] {
       return formula({20, {"+"}}, 9, 2);
     }},
    {49,
     [] {
       return formula({20, {"-"}}, 0, 2);
     }},
    {50,
     [] {
       return formula({20, {"+", "-"}}, 0, 2);
     }},
    {51,
     [] {
       return formula({100, {"+"}}, 30, 1);
     }},
    {52,
     [] {
       return formula({100, {"-"}}, 0, 1);
     }},
    {53,
     [] {
       return formula({100, {"+"}}, 30, 2);
     }},
    {54,
     [] {
       return formula({100, {"-"}}, 0, 2);
     }},
    {55,
     [] {
       return formula({100, {"+", "-"}}, 0, 2);
     }},
    {56, [] { return ask(fun3(6, 1)); }},
    {57, [] { return ask(fun3(9, 1)); }},
    {58,
     [] {
       return formula({.maxNum = 20, .jjOpers = {"+", "-"}, .brackets = true}, 0, 2);
     }},
    {59, [] { return ask(fun4(6, 1)); }},
    {60, [] { return ask(fun4(9, 1)); }},
    {61, [] { return ask(fun9("b")); }},
    {62, [] { return ask(fun10("b")); }},
    {63, [] { return ask(fun9("q")); }},
    {64, [] { return ask(fun10("q")); }},
    {65, [] { return ask(fun22("cheng")); }},
    {66, [] { return ask(fun22("chu")); }},
    {67, [] { return ask(fun23("jia")); }},
    {68, [] { return ask(fun23("jian")); }},
    {69, [] { return ask(fun24()); }},
    {70, [] { return ask(fun1(999, 100)); }},
    {71, [] { return ask(fun2(999, 100)); }},
    {72, [] { return ask(fun25()); }},
    {73, [] { return ask(fun26()); }},
    {74, [] { return ask(fun27(1, 2)); }},
    {75, [] { return ask(fun28()); }},
    {76, [] { return ask(fun27(1, 3)); }},
    {77, [] { return ask(fun29()); }},
    {78, [] { return ask(fun11(2, 1)); }},
    {79, [] { return ask(coin() ? fun11(3, 1) : fun30()); }},
    {80, [] { return ask(fun12()); }},
    {81, [] { return ask(fun27(2, 2)); }},
    {82, [] { return ask(fun13()); }},
    {83, [] { return ask(fun31()); }},
    {84, [] { return ask(fun32()); }},
    {85, [] { return ask(fun33()); }},
    {86, [] { return ask(fun1(10000, 100, true)); }},
    {87, [] { return ask(fun2(10000, 100)); }},
    {88, [] { return ask(fun27(3, 2)); }},
    {89, [] { return ask(fun14()); }},
    {90, [] { return ask(fun15()); }},
    {91, [] { return ask(fun37()); }},
    {92, [] { return ask(coin() ? fun11(2, 2) : fun34()); }},
    {93, [] { return ask(coin() ? fun11(3, 2) : fun35()); }},
    {94, [] { return ask(fun17()); }},
    {95, [] { return ask(fun19()); }},
    {96, [] { return ask(fun18()); }},
    {97, [] { return ask(fun20()); }},
    {98, [] { return ask(fun36()); }},
};

}  // namespace

// Throws `std::out_of_range` for a course without an entry.
TopicRecord TopicCreator::fun(int course) {
  return topics.at(course)();
}

TopicRecord TopicCreator::create(const std::string& text, double answer, std::optional<int> yushu) {
  std::vector<double> values{answer};
  for (int distance = 1; distance <= 3; ++distance) {
    // Goes up where a step down would pass below zero: for answer 1, distance 1 gives 0 or 2, but
    // distances 2 and 3 give 3 and 4. Since the distances differ, no two values coincide.
    const double miss = coin() || answer < distance ? answer + distance : answer - distance;
    // Takes off the noise of a sum such as 2.35 + 1.
    values.push_back(UtilHelp::getNum(miss, UtilHelp::getWS(answer), true));
  }
  // Without this the right value would stand first in every question.
  UtilHelp::randomArray(values);

  const auto written = [&](double value) {
    // The right value keeps the true remainder, the others draw one from 1 to 9. The exact
    // comparison holds because the answer went into `values` unchanged.
    return yushu ? concat(value, remainderSign, value == answer ? *yushu : UtilHelp::getRand(9, 1))
                 : numberText(value);
  };
  TopicRecord record{.question = text + "=?", .answer = written(answer), .yushu = yushu};
  // Writes four texts into the four places of `options`, so the loop's three distances and the
  // array's size must change together.
  std::ranges::transform(values, record.options.begin(), written);
  return record;
}

}  // namespace app::module_Math::GamemodelUI::newCourses
