// The keys of the answer keypad and its place, as both its movie and its code know them.
#pragma once

#include <string_view>

#include "platform/base/Geometry.h"

namespace app::module_Math::keypad {

struct Key {
  std::string_view word;
  char character;
};

inline constexpr Key keys[] = {{"one", '1'},  {"two", '2'},  {"three", '3'}, {"four", '4'},
                               {"five", '5'}, {"six", '6'},  {"seven", '7'}, {"eight", '8'},
                               {"nine", '9'}, {"zero", '0'}, {"point", '.'}, {"a", 'A'},
                               {"b", 'B'},    {"c", 'C'},    {"d", 'D'}};
inline constexpr std::string_view eraser = "delete";
/// A key's button is named by its word and this.
inline constexpr std::string_view suffix = "_jpbtn";

/// The strip that the keypad takes along the lower edge of its owner's 1280 x 800 board.
inline constexpr platform::Rect area{8, 692, 1264, 100};

}  // namespace app::module_Math::keypad
