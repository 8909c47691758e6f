/*
 * Maps a type number to its limit and kind of sum through one table, which serves both the title
 * and the question, so the two agree.
 */
#include "facts/module_Math/operationModule/yuyinkousuan/SpokenTopics.h"

#include <array>

#include "facts/com/utils/Arithmetic.h"
#include "facts/com/utils/UtilRandom.h"

namespace app::module_Math::operationModule::yuyinkousuan {

namespace {

using namespace com::utils;

// The order must match `names` in `titleOfType`, which is indexed by these values.
enum Kind { Adding, Subtracting, Either, Multiplying, Dividing };

// Type n stands in row n - 1.
constexpr std::array<std::pair<int, Kind>, typeCount> types{{
    {5, Either},
    {10, Adding},
    {10, Subtracting},
    {10, Either},
    {20, Adding},
    {20, Subtracting},
    {20, Either},
    {50, Adding},
    {50, Subtracting},
    {50, Either},
    {9, Multiplying},
    {9, Dividing},
}};

}  // namespace

// Type 3 finds {10, Subtracting} and gives "10以内减法"; numbers outside 1 to 12 throw
// `std::out_of_range`.
std::string titleOfType(int type) {
  constexpr const char* names[] = {"加法", "减法", "加减法", "乘法", "除法"};
  const auto [max, kind] = types.at(type - 1);
  return platform::concat(max, "以内", names[kind]);
}

GeneratedQuestion drawOfType(int type) {
  const auto [max, kind] = types.at(type - 1);
  if (kind == Multiplying) {
    return Arithmetic::fun3(max, 1);
  }
  if (kind == Dividing) {
    return Arithmetic::fun4(max);
  }
  // `Either` tosses anew for each question.
  const bool adds = kind == Either ? UtilHelp::getRand(1) == 0 : kind == Adding;
  return adds ? Arithmetic::fun1(max, 0, true) : Arithmetic::fun2(max);
}

}  // namespace app::module_Math::operationModule::yuyinkousuan
