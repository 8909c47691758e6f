// Texts are UTF-8 in std::string. These helpers work by characters and write numbers as people do.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The shortest decimal that reads back as the same number; in exponent form below 0.000001 and
/// from 10^21 up.
std::string numberText(double number);
/// The decimal number that the whole text is, blanks around it aside ("07" and "7." are 7).
std::optional<double> parseNumber(std::string_view text);
/// The whole number that the whole text is, when it fits an int.
std::optional<int> parseInteger(std::string_view text);

/// Bytes that are no UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
int characterCount(std::string_view text);
/// Up to `count` characters from the character at `from`.
std::string characters(std::string_view text, int from, int count = -1);
std::string withoutLastCharacter(std::string_view text);

std::vector<std::string> split(std::string_view text, char separator);
std::string replaceFirst(std::string text, std::string_view what, std::string_view with);
std::string replaceAll(std::string text, std::string_view what, std::string_view with);
std::string lowerCase(std::string text);
inline bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

namespace detail {
inline void append(std::string& text, std::string_view part) {
  text += part;
}
inline void append(std::string& text, char part) {
  text += part;
}
template <class Number>
requires std::is_arithmetic_v<Number>
void append(std::string& text, Number part) {
  text += numberText(static_cast<double>(part));
}
}  // namespace detail

/// Joins texts and numbers: concat("btn", 3) is "btn3".
template <class... Parts>
std::string concat(const Parts&... parts) {
  std::string text;
  (detail::append(text, parts), ...);
  return text;
}

}  // namespace platform
