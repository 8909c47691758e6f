/*
 * Lists the practice room's topics, each a title with one or two sources of questions. Small
 * helpers wrap the arithmetic functions as generators or describe chained formulas; nothing is
 * drawn until a worksheet asks for a question.
 */
#include "facts/module_Math/operationModule/liangongfang/RoomTopics.h"

#include "facts/com/utils/Arithmetic.h"

namespace app::module_Math::operationModule::liangongfang {

namespace {

using namespace com::utils::Arithmetic;

// Captures `max` by value, since the generator is called long after this function has returned.
Generator sums(int max) {
  return [max] { return fun1(max, 0, true); };
}

Generator differences(int max) {
  return [max] { return fun2(max); };
}

// Two steps with a single sign: `chain(20, "+")` describes sums of the form a + b + c within 20.
MixedTopic chain(int max, const char* sign) {
  return {{.maxNum = max, .jjOpers = {sign}}, 2};
}

}  // namespace

// Built once, on the first call; the reference stays valid until the program ends.
const std::vector<RoomTopic>& roomTopics() {
  using std::bind_front;
  // Order matters, as topics go with buttons by position: a new row in the middle shifts all later
  // ones. Two sources in a row make a mixed topic, from which each question picks one.
  // `bind_front` fixes the arguments in advance, so that the result can be called with none, as
  // `Generator` requires.
  static const std::vector<RoomTopic> topics{
      {"10以内加法", {sums(10)}},
      {"10以内减法", {differences(10)}},
      {"10以内加减法", {sums(10), differences(10)}},
      {"20以内不进位加法", {fun5}},
      {"20以内进位加法", {fun6}},
      {"20以内加法", {sums(20)}},
      {"20以内退位减法", {fun8}},
      {"20以内减法", {differences(20)}},
      {"20以内不退位减法", {fun7}},
      {"20以内加减法", {sums(20), differences(20)}},
      {"20以内连加", {chain(20, "+")}},
      {"20以内连减", {chain(20, "-")}},
      {"20以内的连加连减混合", {chain(20, "+"), chain(20, "-")}},
      {"100以内加法", {sums(100)}},
      {"100以内减法", {differences(100)}},
      {"100以内连加", {chain(100, "+")}},
      {"100以内连减", {chain(100, "-")}},
      {"100以内连加连减混合", {chain(100, "+"), chain(100, "-")}},
      {"6以内乘法", {bind_front(fun3, 6, 1)}},
      {"9以内乘法", {bind_front(fun3, 9, 1)}},
      {"20以内的含有括号的加减法", {MixedTopic{{20, {"+", "-"}, {}, true}, 2}}},
      {"6以内除法", {bind_front(fun4, 6, 1)}},
      {"9以内除法", {bind_front(fun4, 9, 1)}},
      {"整百数的加法", {bind_front(fun9, "b")}},
      {"整百数的减法", {bind_front(fun10, "b")}},
      {"整千数的加法", {bind_front(fun9, "q")}},
      {"整千数的减法", {bind_front(fun10, "q")}},
      {"万以内的加法", {sums(10000)}},
      {"万以内的减法", {differences(10000)}},
      {"两位数除以一位数(有余数)", {bind_front(fun11, 2, 1)}},
      {"整十数乘以整数", {fun12}},
      {"100以内的整除", {bind_front(fun21, 100)}},
      {"整百数乘以整十数", {fun13}},
      {"小数的简单加减(一位小数)",
       {[] { return fun1(100, 0, true, true); }, [] { return fun2(100, 0, true); }}},
      {"整十数除整十数", {fun14}},
      {"整十数除整十整百数", {fun15}},
      {"整十数除三位数", {fun16}},
      {"100以内四则运算", {MixedTopic{{100, {"+", "-"}, {"×", "÷"}, false}, 4}}},
      {"10以内小数的乘法", {fun17}},
      {"10以内小数乘整十整百数的乘法", {fun19}},
      {"10以内小数的除法", {fun18}},
      {"10以内小数加减乘混算", {fun20}},
      {"10以内小数乘法,除法混算", {fun17, fun18}},
  };
  return topics;
}

}  // namespace app::module_Math::operationModule::liangongfang
