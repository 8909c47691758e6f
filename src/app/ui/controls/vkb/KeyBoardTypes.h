// The layouts of the on-screen keyboard.
#pragma once

#include <string>
#include <vector>

// The folder "ui" has no namespace of its own, which would hide the platform's `ui` throughout.
namespace app::controls::vkb {

struct KeyBoardTypes {
  static constexpr const char* NUMBER_PAD = "number_pad";
  static constexpr const char* NUMERIC = "numeric";
  static constexpr const char* NUMERIC_ALT = "numeric_alt";
  static constexpr const char* ALPHABETS_LOWER = "alphabets_lower";
  static constexpr const char* ALPHABETS_UPPER = "alphabets_upper";
};

/// The texts of the keys that do something else than type themselves.
namespace functionKeys {
inline constexpr const char *shift = "{shift}", *erase = "{del}", *space = "{space}",
                            *tab = "{tab}", *enter = "enter", *digits = "?123", *signs = "ALT",
                            *letters = "ABC";
}

enum class KeyKind { Light, Dark };

struct KeyRecord {
  /// The key's text.
  std::string c;
  /// The width in a key area of 800, and the height in pixels.
  int w;
  int h;
  KeyKind t;
};

using KeyRow = std::vector<KeyRecord>;

/// The rows from the top. Throws std::out_of_range for a name that is not in `KeyBoardTypes`.
const std::vector<KeyRow>& layoutNamed(const std::string& name);

}  // namespace app::controls::vkb
