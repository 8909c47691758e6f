// The questions that the games ask at each difficulty.
#pragma once

#include "facts/com/utils/GeneratedQuestion.h"

namespace app::module_Math::gameModule {

/// Any of the four operations, as far as the difficulty allows it.
GeneratedQuestion mixedQuestion(std::string_view difficulty);
/// A product or a quotient of the times table.
GeneratedQuestion tableQuestion(std::string_view difficulty);
/// A sum or a difference whose three numbers lie between 1 and 18.
GeneratedQuestion gapQuestion(std::string_view difficulty);

/// "3×4=?"
std::string askedText(const GeneratedQuestion& question);

}  // namespace app::module_Math::gameModule
