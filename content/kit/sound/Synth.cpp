/*
 * Synthesises short sounds as sums of fading sine waves, gliding tones and smoothed noise. Written
 * notes are split into words, turned into semitone keys and mixed into one buffer at their beat,
 * so notes may overlap. Music lays bass, broken chords and drums under such a melody and closes it
 * into a loop. Finished samples pass through one levelling step that gives the Audio, and named
 * effects are kept in the build run's record, which threads share under a lock.
 */
#include "kit/sound/Synth.h"

#include <map>
#include <mutex>
#include <numbers>

#include "kit/BuildRun.h"
#include "platform/base/Random.h"

namespace kit {
namespace {

constexpr double turn = 2 * std::numbers::pi;

struct Timbre {
  /// Pairs of a multiple of the pitch and its strength; higher ones die sooner.
  std::vector<std::pair<double, double>> partials;
  double attack;
  /// Seconds to fall to a third; 0 for a tone that is held.
  double decay;
};

const Timbre& timbreOf(Instrument instrument) {
  // Indexed by the value of Instrument, so the rows must keep that enum's order: Bell, Marimba,
  // Pluck, Flute, Bass.
  static const Timbre timbres[] = {
      {{{1, 1}, {2, 0.3}, {3, 0.1}, {4.2, 0.06}}, 0.003, 0.35},
      {{{1, 1}, {4, 0.22}, {10, 0.03}}, 0.003, 0.16},
      {{{1, 1}, {2, 0.45}, {3, 0.22}, {4, 0.1}}, 0.004, 0.22},
      {{{1, 1}, {2, 0.18}, {3, 0.06}}, 0.035, 0},
      {{{1, 1}, {2, 0.35}, {3, 0.1}}, 0.008, 0.3},
  };
  return timbres[static_cast<int>(instrument)];
}

/// Semitones above C of a name's letter and accidental, which it takes off the name.
int takePitchClass(std::string_view& name) {
  // The position in the string is the semitone: C is 0, E is 4, F is 5, B is 11.
  const auto letter =
      name.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(name[0]);
  if (letter == std::string_view::npos) {
    throw BuildError('"', name, "\" is no note");
  }
  name.remove_prefix(1);
  const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
  name.remove_prefix(accidental != 0);
  // May leave 0 to 11: "Cb" gives -1 and "B#" 12, which in a note cross into the neighbouring
  // octave as they should.
  return static_cast<int>(letter) + accidental;
}

/// `key` counts semitones, with 69 at 440 Hz.
Samples tone(Instrument instrument, int key, double seconds) {
  const Timbre& timbre = timbreOf(instrument);
  const double hertz = 440 * std::exp2((key - 69) / 12.0);
  // A struck tone ignores `seconds` and lasts four decays, by when its fundamental is down to
  // about 2%; a bell takes 1.4 seconds.
  Samples samples(samplesIn(timbre.decay > 0 ? timbre.decay * 4 : seconds));
  for (const auto& [multiple, strength] : timbre.partials) {
    // The factor for one sample. The root makes the partial at 4 times the pitch die twice as fast
    // as the fundamental.
    const double fall =
        timbre.decay > 0 ? std::exp(-std::sqrt(multiple) / timbre.decay / sampleRate) : 1;
    // Partials from 12 kHz up are silent: a marimba's tenth is kept for C6 (10.5 kHz) but not for
    // C7 (20.9 kHz).
    double level = hertz * multiple < 12'000 ? strength : 0;
    for (std::size_t index = 0; index < samples.size(); ++index, level *= fall) {
      samples[index] +=
          static_cast<float>(level * std::sin(turn * hertz * multiple * index / sampleRate));
    }
  }
  fade(samples, timbre.attack, 0.05);
  return samples;
}

/// Noise with the highs taken off by `smoothness`, from 0 to 1.
Samples noise(double seconds, float smoothness) {
  Random random(1);
  Samples samples(samplesIn(seconds));
  float value = 0;
  for (float& sample : samples) {
    // Each value keeps `smoothness` of the one before: 0 leaves the noise raw, 1 would stay
    // silent. Smoothing also weakens it, so callers level the result.
    sample = value = std::lerp(static_cast<float>(random.fraction() * 2 - 1), value, smoothness);
  }
  return samples;
}

std::vector<std::string> wordsOf(std::string_view text) {
  auto words = split(text, ' ');
  std::erase_if(words, [](const std::string& word) { return word.empty() || word == "|"; });
  return words;
}

/// Gives the number of beats.
double playInto(Samples& samples, Instrument instrument, std::string_view notes, double beat) {
  double beats = 0;
  for (const std::string& word : wordsOf(notes)) {
    const auto parts = split(word, ':');
    const auto length = parts.size() > 1 ? parseNumber(parts[1]) : 1;
    if (!length) {
      throw BuildError('"', word, "\" has no length");
    }
    // The names in a chord start together and share the length: "C5+E6+C6:3" sounds three notes
    // for three beats.
    for (const std::string& name : split(parts[0], '+')) {
      mixInto(samples, name == "-" ? Samples() : note(instrument, name, *length * beat),
              beats * beat);
    }
    beats += *length;
  }
  return beats;
}

// Fills four beats from `start`: bass on the first and third, a plucked chord note halfway through
// each beat, drums on the beat.
void accompanyBar(Samples& samples, std::string_view chord, double start, double beat,
                  bool hasDrums) {
  const int root = takePitchClass(chord);
  // Taking the root off leaves "m" for a minor chord; anything else gets the major third.
  const int third = chord == "m" ? 3 : 4;
  const int broken[] = {7, third, 12, third};
  for (int count = 0; count < 4; ++count) {
    const double at = start + count * beat;
    if (count % 2 == 0) {
      // 43 is a G, and adding 5 turns semitones above C into semitones above G, so the bass stays
      // within 43 to 54. For C it plays 48, then the fifth at 43.
      mixInto(samples, tone(Instrument::Bass, 43 + (root + 5 + count / 2 * 7) % 12, beat), at,
              0.55);
    }
    mixInto(samples, tone(Instrument::Pluck, 55 + (root + 5 + broken[count]) % 12, beat),
            at + beat / 2, 0.22);
    if (hasDrums) {
      mixInto(samples, drum(count % 2 == 0 ? Drum::Kick : Drum::Shaker), at, 0.25);
    }
  }
}

}  // namespace

Samples note(Instrument instrument, std::string_view name, double seconds) {
  const int pitchClass = takePitchClass(name);
  const auto octave = parseInteger(name);
  if (!octave) {
    throw BuildError("a note has no octave");
  }
  // Puts A4 at 12 * 5 + 9 = 69, the key that `tone` tunes to 440 Hz.
  return tone(instrument, 12 * (*octave + 1) + pitchClass, seconds);
}

Samples drum(Drum drum) {
  if (drum != Drum::Shaker) {
    return drum == Drum::Kick ? glide(130, 55, 0.14) : glide(1050, 880, 0.07);
  }
  Samples samples = noise(0.07, 0.3F);
  fade(samples, 0.008, 0.06);
  return levelled(std::move(samples), -18);
}

Samples glide(double fromHertz, double toHertz, double seconds) {
  Samples samples(samplesIn(seconds));
  double phase = 0;
  for (std::size_t index = 0; index < samples.size(); ++index) {
    const double progress = static_cast<double>(index) / samples.size();
    // The phase is summed sample by sample because the pitch keeps changing. The pitch moves by
    // equal ratios: halfway from 420 to 900 Hz it is about 615, not 660.
    phase += turn * fromHertz * std::pow(toHertz / fromHertz, progress) / sampleRate;
    samples[index] = static_cast<float>(std::sin(phase) * (1 - progress) * (1 - progress));
  }
  // No fade is needed at the end, as the squared envelope has already brought the level close to
  // zero.
  fade(samples, 0.003, 0);
  return samples;
}

Samples whoosh(double seconds) {
  Samples samples = noise(seconds, 0.92F);
  fade(samples, seconds * 0.4, seconds * 0.6);
  return levelled(std::move(samples), -12);
}

Samples melody(Instrument instrument, std::string_view notes, double beatsPerMinute) {
  Samples samples;
  playInto(samples, instrument, notes, 60 / beatsPerMinute);
  return samples;
}

Audio music(const Tune& tune) {
  const double beat = 60 / tune.beatsPerMinute;
  const auto chords = wordsOf(tune.chords);
  Samples samples;
  // The comparison is exact, so lengths should add up without rounding: halves and quarters do,
  // while three notes of 0.333 make 0.999 and throw.
  if (const double beats = playInto(samples, tune.lead, tune.notes, beat);
      beats != 4.0 * chords.size()) {
    throw BuildError("a tune has ", beats, " beats over ", chords.size(), " bars");
  }
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    accompanyBar(samples, chords[bar], bar * 4 * beat, beat, tune.hasDrums);
  }
  // The loop's length comes from the bars, not the buffer, since struck notes ring on past the
  // last bar.
  return effect(looped(std::move(samples), chords.size() * 4 * beat));
}

Audio effect(Samples samples) {
  return Audio(levelled(std::move(samples), backgroundLevel));
}

namespace {

Audio made(Effect kind) {
  switch (kind) {
    case Effect::Pop:
      return effect(glide(420, 900, 0.14));
    case Effect::Click:
      return effect(glide(700, 520, 0.07));
    case Effect::Tick:
      return effect(drum(Drum::Block));
    case Effect::Right:
      // At 640 beats a minute the notes start 0.09 seconds apart, while each bell rings for 1.4,
      // so they blend into a chord.
      return effect(melody(Instrument::Bell, "C6 E6 G6", 640));
    case Effect::Wrong:
      return effect(melody(Instrument::Marimba, "E4 C4", 340));
    case Effect::Sparkle:
      return effect(melody(Instrument::Bell, "G6 C7 E7 G7", 900));
    case Effect::Whoosh:
      return effect(whoosh(0.35));
    case Effect::Fanfare:
      return effect(melody(Instrument::Bell, "C5 E5 G5 C6:2 G5 C5+E6+C6:3", 460));
  }
  throw BuildError("no such effect");
}

/// Each effect, made the first time that a recipe asks for it.
struct EffectsMade {
  std::mutex mutex;
  std::map<Effect, Audio> made;
};

}  // namespace

Audio effect(Effect kind) {
  // Without a record to keep it in, the effect is made anew at each call.
  EffectsMade* const kept = recordOfRun<EffectsMade>();
  if (!kept) {
    return made(kind);
  }
  // Held while the effect is made, so that two threads never make the same one. `made` must
  // therefore not call this overload, which would lock the mutex again.
  const std::scoped_lock lock(kept->mutex);
  if (const auto found = kept->made.find(kind); found != kept->made.end()) {
    return found->second;
  }
  return kept->made.emplace(kind, made(kind)).first->second;
}

}  // namespace kit
