/*
 * Finds one number in the text of a callgrind dump. The events line tells in which column the
 * instructions stand, and the same column of the totals line holds their cost. Both lines are
 * split at blanks into views of the dump, so nothing is copied until an error message needs it. A
 * dump without the expected lines throws, whereas a missing trailing cost counts as zero.
 */
#include "bench/CallgrindDump.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {
namespace {

std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  while (true) {
    const auto start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) {
      return words;
    }
    text.remove_prefix(start);
    // The last word ends with the text, where the search gives npos.
    const auto end = std::min(text.find_first_of(" \t\r"), text.size());
    words.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
}

/// What follows `key` on the first line that starts with it.
std::optional<std::string_view> valueOf(std::string_view dump, std::string_view key) {
  for (std::size_t start = 0; start < dump.size();) {
    const auto end = std::min(dump.find('\n', start), dump.size());
    const std::string_view line = dump.substr(start, end - start);
    if (line.starts_with(key)) {
      return line.substr(key.size());
    }
    // After a last line without a line break this lies one past the size, which ends the loop too.
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace

long long callgrindInstructions(std::string_view dump) {
  const auto events = valueOf(dump, "events:");
  if (!events) {
    throw std::runtime_error("the callgrind dump names no events");
  }
  // The costs on the totals line stand in the order of the events line.
  const auto names = wordsOf(*events);
  // For "events: Dr Ir" this is 1. Without Ir it equals the number of names, which the check below
  // relies on.
  const auto column = std::ranges::find(names, "Ir") - names.begin();
  if (column == std::ssize(names)) {
    throw std::runtime_error("the callgrind dump counts no instructions (Ir)");
  }
  auto totals = valueOf(dump, "totals:");
  totals = totals ? totals : valueOf(dump, "summary:");
  if (!totals) {
    throw std::runtime_error("the callgrind dump has no totals");
  }
  const auto costs = wordsOf(*totals);
  if (column >= std::ssize(costs)) {
    // The format leaves out trailing costs that are zero.
    return 0;
  }
  const std::string_view cost = costs[column];
  long long instructions = 0;
  const auto [end, error] = std::from_chars(cost.data(), cost.data() + cost.size(), instructions);
  // The whole word must be digits that fit: "12x" stops early at the x, and too large a number
  // sets `error`.
  if (error != std::errc{} || end != cost.data() + cost.size()) {
    throw std::runtime_error("the callgrind dump's totals are not a number: " + std::string(cost));
  }
  return instructions;
}

}  // namespace bench
