// Gives a recorded syllable another tone.
#pragma once

#include "kit/sound/Audio.h"

namespace kit {

/// The pitch in hertz around a sample; 0 where the sound has none.
double pitchAt(const Samples& samples, std::size_t centre);

/// The same sound at the same speed, its voiced part following `contour`: pitches in hertz, evenly
/// spread. Each period is cut out and laid down again at the new spacing, which keeps the vowel.
Samples repitched(const Samples& samples, const std::vector<double>& contour);

}  // namespace kit
