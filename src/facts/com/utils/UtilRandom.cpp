/*
 * Scales one fraction from `randomFraction` for each random draw; the decimal and text helpers
 * keep no state. `getRounded` gives each end only half a step, so 0, 1 and 2 fall as 1:2:1.
 */
#include "facts/com/utils/UtilRandom.h"

#include <cmath>

#include "platform/base/Random.h"
#include "platform/base/Text.h"

namespace app::com::utils::UtilHelp {

int getRand(int max, int min) {
  return static_cast<int>(std::floor(randomFraction() * (1.0 + max - min)) + min);
}

int getRounded(int max, int min) {
  return static_cast<int>(std::floor(randomFraction() * (max - min) + 0.5)) + min;
}

// For `n` = 2, `lowest` is 10 and the draw runs from 10 to 99.
double getDigit(unsigned n) {
  const double lowest = std::pow(10.0, n - 1.0);
  return std::floor(randomFraction() * 9 * lowest + lowest);
}

// To one place, 1.26 is cut to 1.2 but rounded to 1.3, and -1.25 rounds to -1.2.
double getNum(double n, unsigned count, bool s) {
  const double power = std::pow(10.0, count);
  // Adding 0 turns a negative zero into a plain one.
  return (s ? std::floor(n * power + 0.5) : std::trunc(n * power)) / power + 0.0;
}

unsigned getWS(double num) {
  const std::string text = numberText(num);
  const auto point = text.find('.');
  return point == std::string::npos ? 0 : static_cast<unsigned>(text.size() - point - 1);
}

std::string timeConversion(unsigned time_s) {
  const auto twoDigits = [](unsigned value) { return concat(value < 10 ? "0" : "", value); };
  return concat(twoDigits(time_s / 3600), ':', twoDigits(time_s / 60 % 60), ':',
                twoDigits(time_s % 60));
}

std::string UrlToHttps(std::string url) {
  return replaceFirst(std::move(url), "http://", "https://");
}

}  // namespace app::com::utils::UtilHelp
