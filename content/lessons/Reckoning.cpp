/*
 * Finds the arithmetic in a text, fills in its results and checks what it states. `reckoned` cuts
 * the text into runs; equations go to `solved`, which has `valueOf` work out their sides. The
 * parser descends from sums to products to factors, so × and ÷ bind before + and -. `spaced`
 * stands apart and only sets out text for display.
 */
#include "lessons/Reckoning.h"

#include "kit/ContentFolder.h"

namespace kit::lessons {
namespace {

constexpr std::u32string_view numberCharacters = U"0123456789.";
// "|" and "*" belong here so that a step or a stress inside an equation does not cut it in two.
constexpr std::u32string_view equationCharacters = U"0123456789.+-×÷()=#$%|*";

// Holds views, not copies: the text must outlive the parser. `_rest` shrinks from the front as
// signs and numbers are taken.
class Parser {
 public:
  explicit Parser(std::string_view text) : _text(text), _rest(text) {}

  double whole() {
    const double value = sum();
    if (!_rest.empty()) {
      fail();
    }
    // Rounded so that sides can be compared exactly: 0.1+0.2 would otherwise differ from 0.3 in
    // its last digits.
    return std::round(value * 1e8) / 1e8;
  }

 private:
  [[noreturn]] void fail() const { throw BuildError('"', _text, "\" is no expression"); }

  bool take(std::string_view sign) {
    const bool follows = _rest.starts_with(sign);
    _rest.remove_prefix(follows ? sign.size() : 0);
    return follows;
  }

  // Works from left to right: 9-4+2 goes 9, 5, 7.
  double sum() {
    for (double value = product();;) {
      if (take("+")) {
        value += product();
      } else if (take("-")) {
        value -= product();
      } else {
        return value;
      }
    }
  }

  double product() {
    for (double value = factor();;) {
      if (take("×")) {
        value *= factor();
      } else if (take("÷")) {
        value /= factor();
      } else {
        return value;
      }
    }
  }

  double factor() {
    if (take("(")) {
      const double value = sum();
      if (!take(")")) {
        fail();
      }
      return value;
    }
    const std::string_view digits = _rest.substr(0, _rest.find_first_not_of("0123456789."));
    const auto number = parseNumber(digits);
    if (!number) {
      fail();
    }
    _rest.remove_prefix(digits.size());
    return *number;
  }

  std::string_view _text;
  std::string_view _rest;
};

std::string solved(const std::string& equation, std::string_view remainderSign) {
  // The marks are dropped only for the sums; the equation that is returned keeps them.
  const auto sides = split(replaceAll(replaceAll(equation, "|", ""), "*", ""), '=');
  // A line that goes on from the one above begins with "=", and is worth its first side.
  const auto first =
      std::ranges::find_if(sides, [](const std::string& side) { return !side.empty(); });
  const bool asksForValue = contains(equation, "#") || contains(equation, "$");
  // Numbers and signs in plain prose come here too, as a run with a single side, and go back
  // unchanged.
  if (sides.size() < 2 || first == sides.end() || *first == "#" || *first == "$" ||
      sides.back().empty()) {
    if (asksForValue) {
      throw BuildError('"', equation, "\" asks for a result of nothing");
    }
    return equation;
  }
  if (sides.back() == "%") {
    // `split` parts at a single char, which "÷" is not in UTF-8. For "14÷4=%" the numbers 14 and 4
    // give 3 and 2, written "14÷4=*3余2*".
    const auto numbers = split(replaceFirst(*first, "÷", "/"), '/');
    const int dividend = std::stoi(numbers.at(0));
    const int divisor = std::stoi(numbers.at(1));
    return replaceFirst(equation, "%",
                        concat('*', dividend / divisor, remainderSign, dividend % divisor, '*'));
  }
  const double value = valueOf(*first);
  // Steps between are checked as well: in "8+5=8+2+3=#" both sides are 13 before the result goes
  // in, while "3+4=8" throws.
  for (const std::string& side : sides) {
    if (!side.empty() && side != "#" && side != "$" && valueOf(side) != value) {
      throw BuildError('"', equation, "\" is not true");
    }
  }
  // A result on the way to the answer is written as plainly as the numbers it comes from.
  if (sides.back() == "$") {
    return replaceFirst(equation, "$", concat(value));
  }
  return replaceFirst(equation, "#", concat('*', value, '*'));
}

}  // namespace

double valueOf(std::string_view expression) {
  return Parser(expression).whole();
}

std::string rhyme(int a, int b) {
  const auto digit = [](int number) {
    return number == 0 ? "" : characters("一二三四五六七八九", number - 1, 1);
  };
  const int product = a * b;
  // Below ten comes "得", from 11 to 19 a bare "十"; 10 itself keeps its digit, as in "二五一十".
  const std::string tens = product < 10                   ? "得{de2}"
                           : product > 10 && product < 20 ? "十"
                                                          : digit(product / 10) + "十";
  // The smaller factor goes first, so 4 and 3 also give "三四十二". Both must be from 1 to 9, as
  // `digit` knows no others.
  return digit(std::min(a, b)) + digit(std::max(a, b)) + tens + digit(product % 10);
}

std::string reckoned(std::string_view text, std::string_view remainderSign) {
  const std::u32string all = decodeUtf8(text);
  std::string result;
  for (std::u32string_view rest = all; !rest.empty();) {
    // A length of 0 means that the text goes on with something other than an equation.
    std::size_t length = std::min(rest.size(), rest.find_first_not_of(equationCharacters));
    if (length > 0) {
      result += solved(encodeUtf8(rest.substr(0, length)), remainderSign);
    } else if (rest[0] == '[') {
      // For "[9+4]" the length is 5 and the 3 characters inside are worked out.
      length = rest.find(']') + 1;
      result += concat('*', valueOf(encodeUtf8(rest.substr(1, length - 2))), '*');
    } else if (rest[0] == '@') {
      length = 3;
      // A rhyme is the way to the answer, not the answer: stressed, not yellow.
      result +=
          concat('^', rhyme(static_cast<int>(rest[1] - '0'), static_cast<int>(rest[2] - '0')), '^');
    } else {
      length = 1;
      result += encodeUtf8(rest.substr(0, 1));
    }
    rest.remove_prefix(length);
  }
  return result;
}

std::string spaced(std::string_view text) {
  const auto isAmong = [](char32_t character, std::u32string_view set) {
    return set.find(character) != std::u32string_view::npos;
  };
  const auto isHan = [](char32_t character) { return character >= U'一' && character <= U'鿿'; };
  std::u32string result;
  char32_t before = 0;
  for (const char32_t character : decodeUtf8(text)) {
    // Marks are passed over, so a sign and a number are parted even with a "*" between them:
    // "9+4=*13*" becomes "9 + 4 =* 13*".
    if (!isAmong(character, U"|*^")) {
      const bool atSign = isAmong(before, U"+-×÷=<>") || isAmong(character, U"+-×÷=<>");
      const bool atNumber = (isHan(before) && isAmong(character, numberCharacters)) ||
                            (isHan(character) && isAmong(before, numberCharacters));
      result += before != 0 && (atSign || atNumber) ? U" " : U"";
      before = character;
    }
    // The handwriting's own minus is as short as a hyphen.
    result += character == '-' ? U'–' : character;
  }
  return encodeUtf8(result);
}

}  // namespace kit::lessons
