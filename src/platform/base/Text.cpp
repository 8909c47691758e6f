/*
 * Converts between numbers and text and edits UTF-8 strings. Functions that count or cut by
 * character decode to UTF-32, work on code points and encode again, while splitting, replacing and
 * lower-casing work on the bytes directly. Both number parsers share one strict template, so they
 * agree on blanks and on trailing characters.
 */
#include "platform/base/Text.h"

#include <QString>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
  // Blanks are cut by hand because from_chars does not skip them; a text of blanks alone gives no
  // number.
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) {
    return {};
  }
  text = text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Each test rejects something different: an overflow such as "3000000000" for an int, a leftover
  // as in "7px", and the words "inf" and "nan", which from_chars reads as doubles.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) {
    return {};
  }
  return number;
}

}  // namespace

std::string numberText(double number) {
  // Catches negative zero too, which would otherwise come out as "-0".
  if (number == 0) {
    return "0";
  }
  if (!std::isfinite(number)) {
    return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
  }
  const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
  char buffer[64];
  const auto result =
      std::to_chars(buffer, std::end(buffer), number,
                    plain ? std::chars_format::fixed : std::chars_format::scientific);
  // to_chars writes at least two exponent digits, so 1e-07 becomes "1e-7"; "1e-10" has no "e-0"
  // and stays.
  return replaceFirst({buffer, result.ptr}, "e-0", "e-");
}

std::optional<double> parseNumber(std::string_view text) {
  return parseWhole<double>(text);
}

std::optional<int> parseInteger(std::string_view text) {
  return parseWhole<int>(text);
}

std::u32string decodeUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), std::ssize(text)).toStdU32String();
}

std::string encodeUtf8(std::u32string_view characters) {
  return QString::fromUcs4(characters.data(), std::ssize(characters)).toStdString();
}

int characterCount(std::string_view text) {
  return static_cast<int>(decodeUtf8(text).size());
}

std::string characters(std::string_view text, int from, int count) {
  const std::u32string all = decodeUtf8(text);
  // The clamp keeps substr from throwing when `from` lies beyond the end; a negative `count` takes
  // the rest.
  const auto start = std::clamp<std::ptrdiff_t>(from, 0, std::ssize(all));
  return encodeUtf8(all.substr(start, count < 0 ? std::u32string::npos : count));
}

std::string withoutLastCharacter(std::string_view text) {
  return characters(text, 0, std::max(characterCount(text) - 1, 0));
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  // After the last part `end` is npos, and npos + 1 wraps to 0, so the final remove_prefix does
  // nothing. An empty text gives one empty part, and "a," gives "a" and "".
  for (std::size_t end = 0; end != std::string_view::npos; text.remove_prefix(end + 1)) {
    end = text.find(separator);
    parts.emplace_back(text.substr(0, end));
  }
  return parts;
}

std::string replaceFirst(std::string text, std::string_view what, std::string_view with) {
  if (const auto at = text.find(what); at != std::string::npos) {
    text.replace(at, what.size(), with);
  }
  return text;
}

std::string replaceAll(std::string text, std::string_view what, std::string_view with) {
  // The search resumes behind the inserted text, so replacing "a" with "aa" ends. An empty `what`
  // would match everywhere and is left alone.
  for (auto at = text.find(what); !what.empty() && at != std::string::npos;
       at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

std::string lowerCase(std::string text) {
  for (char& letter : text) {
    if (letter >= 'A' && letter <= 'Z') {
      letter += 'a' - 'A';
    }
  }
  return text;
}

}  // namespace platform
