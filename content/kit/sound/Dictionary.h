// The words of a sentence and the readings of their characters, from the npm packages.
#pragma once

#include <vector>

#include "kit/ContentFolder.h"

namespace kit {

struct DictionaryWord {
  /// As the segmentation library tags it: "n" a noun, "v" a verb, "m" a numeral, "uj" the
  /// particle 的, "y" a modal particle, "x" a sign.
  std::string partOfSpeech;
  /// One for each character, such as "shu3"; "shu3*" where the character has other readings too,
  /// "?" where it has none. The tone 0 is the neutral one.
  std::vector<std::string> readings;
};

/// Asks the dictionary program: one run of it for the whole of a build, shared by its threads, or
/// one for this call where the thread has no build run.
std::vector<DictionaryWord> wordsOf(std::u32string_view text);

}  // namespace kit
