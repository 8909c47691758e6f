// The helpers of `UtilHelp` that need no screen: random draws, decimals and texts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "facts/Namespaces.h"

namespace app::com::utils::UtilHelp {

/// A whole number from `min` to `max`, both included.
int getRand(int max, int min = 0);
/// A whole number from `min` to `max` by rounding, so that both ends are half as likely as the
/// rest.
int getRounded(int max, int min = 0);
/// A whole number of exactly `n` digits.
double getDigit(unsigned n);

/// Shuffles the list and gives the place of `sourceItem` in it, or -1.
template <class T>
int randomArray(std::vector<T>& sourceArray,
                const std::optional<std::type_identity_t<T>>& sourceItem = {}) {
  std::vector<T> shuffled;
  for (T& item : sourceArray) {
    shuffled.insert(shuffled.begin() + getRand(static_cast<int>(shuffled.size())), std::move(item));
  }
  sourceArray = std::move(shuffled);
  if constexpr (std::equality_comparable<T>) {
    for (std::size_t index = 0; sourceItem && index < sourceArray.size(); ++index) {
      if (sourceArray[index] == *sourceItem) {
        return static_cast<int>(index);
      }
    }
  }
  return -1;
}

/// Drawing without repeat: takes one entry out of a list that is not empty. The first and the last
/// are half as likely as the others.
template <class T>
T takeRandom(std::vector<T>& remaining) {
  const int index = getRounded(static_cast<int>(remaining.size()) - 1);
  T taken = std::move(remaining.at(index));
  remaining.erase(remaining.begin() + index);
  return taken;
}

/// `n` cut to `count` decimal places, or with `s` rounded, halves going up.
double getNum(double n, unsigned count, bool s = false);
/// The characters after the point in the number's shortest text.
unsigned getWS(double num);
/// Seconds as "01:02:05".
std::string timeConversion(unsigned time_s);
std::string UrlToHttps(std::string url);

}  // namespace app::com::utils::UtilHelp
