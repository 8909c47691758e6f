// The reviewed readings: every sentence that the voice speaks, as a fluent reader has confirmed
// it, kept in a file "readings.txt" in the folder of the recipes that speak it. A line holds the
// sentence as written, a tab, and its syllables with tone digits (5 for the neutral tone).
#pragma once

#include "kit/ContentFolder.h"

namespace kit {

/// The folder under content/ of the recipe that runs on this thread, such as "courses"; empty
/// outside a recipe, where nothing is checked.
void setRecipeFolder(std::string folder);

/// Notes that the current recipe speaks `sentence` as `pinyin`.
void noteReviewed(std::string_view sentence, const std::string& pinyin);

/// Notes that a recording speaks `sentence` in the current recipe: its line stays, unchecked.
void noteRecorded(std::string_view sentence);

/// What differs from the files, a line each, naming the file: readings that differ and
/// sentences that have none. With `isWhole`, also the files' lines that nothing speaks.
std::vector<std::string> reviewProblems(bool isWhole);

}  // namespace kit
