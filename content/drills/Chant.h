// Lines chanted to a beat.
#pragma once

#include "kit/sound/Audio.h"

namespace kit::drills {

/// Each line takes a bar, a syllable to a half beat, over a bass, broken chords and drums.
/// `path` is where the sound lies on the site.
Audio chant(const std::vector<std::string>& lines, const std::string& path);

}  // namespace kit::drills
