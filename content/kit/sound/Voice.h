// Mandarin speech, joined from recorded syllables.
#pragma once

#include "kit/sound/Audio.h"
#include "kit/sound/Reading.h"

namespace kit {

/// The sentence, with no silence before or after it. Digits and + - × ÷ = > < are read out, and
/// "数{shu3}" states a reading. Throws BuildError for what the voice cannot say.
Audio spoken(std::string_view sentence);
/// The same as samples, to be mixed with something else.
Samples speak(std::string_view sentence);
/// One syllable on its own, as for a chant.
Samples speak(const Syllable& syllable);

}  // namespace kit
