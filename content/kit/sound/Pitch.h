// Gives a recorded syllable another tone.
#pragma once

#include <functional>

#include "kit/sound/Audio.h"

namespace kit {

/// The pitch in hertz around a sample; 0 where the sound has none.
double pitchAt(const Samples& samples, std::size_t centre);
/// The same, looked for within a quarter of `period` samples; 0 where there is none.
double pitchNear(const Samples& samples, std::size_t centre, int period);

/// The pitch in hertz at a place: `along` runs from 0 at the first voiced period to 1 at the end,
/// and `own` is the recording's pitch there.
using PitchCourse = std::function<double(double along, double own)>;

/// A recording with a mark on the peak of each of its periods: worked out once, re-pitched often.
struct Periods {
  struct Pulse {
    int at;
    int period;
    bool isVoiced;
  };
  Samples samples;
  /// Evenly spaced where there is no pitch.
  std::vector<Pulse> pulses;
};
Periods periodsOf(Samples samples);
/// Cut before a stretch without pitch that comes after `keptShare` of it: the creak that ends a
/// third tone, on which no other pitch can be laid, or a syllable said alone.
Samples withoutCreak(Samples samples, double keptShare = 0.4);

/// The same sound at the same speed, its voiced part at the pitch that `course` gives. Each period
/// is cut out and laid down again at the new spacing, which keeps the vowel.
Samples repitched(const Periods& periods, const PitchCourse& course);
Samples repitched(const Samples& samples, const PitchCourse& course);
/// Following `contour`: pitches in hertz, evenly spread.
Samples repitched(const Samples& samples, const std::vector<double>& contour);

}  // namespace kit
