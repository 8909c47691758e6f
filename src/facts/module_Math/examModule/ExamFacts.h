// What the exam screens and their content agree on.
#pragma once

#include <string_view>

#include "platform/base/Geometry.h"

namespace app::module_Math::examModule {

inline constexpr int paperTotalNum = 101;
inline constexpr int pagePaperNum = 8;
inline constexpr int fullScore = 100;
inline constexpr double paperScale = 0.8;
/// Where the answer sheet and the answer key scroll.
inline constexpr platform::Rect sheetView{37, 90, 715, 645};
inline constexpr platform::Rect keyView{162, 125, 676, 504};

enum MarkFrame { blankMark = 1, rightMarkFrame, wrongMarkFrame };

struct ExamKey {
  std::string_view word;
  std::string_view types;
};
/// In the order in which they stand, four to a row.
inline constexpr ExamKey examKeys[] = {
    {"one", "1"},    {"two", "2"},      {"three", "3"},    {"add", "+"},   {"four", "4"},
    {"five", "5"},   {"six", "6"},      {"subtract", "-"}, {"seven", "7"}, {"eight", "8"},
    {"nine", "9"},   {"multiply", "×"}, {"point", "."},    {"zero", "0"},  {"equal", "="},
    {"divide", "÷"}, {"less", "<"},     {"more", ">"}};

}  // namespace app::module_Math::examModule
