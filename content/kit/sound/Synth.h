// Effects and music, synthesised: soft, short and in tune.
#pragma once

#include "kit/sound/Audio.h"

namespace kit {

enum class Instrument { Bell, Marimba, Pluck, Flute, Bass };
enum class Drum { Kick, Block, Shaker };

/// `name` is as "C5", "F#4" or "Bb3". A struck note rings on beyond its length.
Samples note(Instrument instrument, std::string_view name, double seconds);
Samples drum(Drum drum);
/// A tone that glides from one pitch to another and dies away.
Samples glide(double fromHertz, double toHertz, double seconds);
/// A breath of soft noise.
Samples whoosh(double seconds);

/// Notes separated by blanks, one beat each unless a length follows: "C5 E5:0.5 G5:0.5 - C6:2".
/// "-" is a rest, "C4+E4" a chord, and "|" is ignored.
Samples melody(Instrument instrument, std::string_view notes, double beatsPerMinute);

struct Tune {
  double beatsPerMinute;
  Instrument lead;
  std::string notes;
  /// One for each bar of four beats: "C Am F G". The melody must be exactly as long.
  std::string chords;
  bool hasDrums = true;
};
/// The melody over a bass and broken chords, at the background's level, looping without a click.
Audio music(const Tune& tune);

/// Samples as an effect: at the background's level, and encoded.
Audio effect(Samples samples);

enum class Effect { Pop, Click, Tick, Right, Wrong, Sparkle, Whoosh, Fanfare };
Audio effect(Effect effect);

}  // namespace kit
