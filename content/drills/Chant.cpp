#include "drills/Chant.h"

#include "kit/Kit.h"

namespace kit::drills {
namespace {

constexpr double halfBeat = 0.3;
constexpr double syllableLength = 0.28;

/// A bass note and the notes above it.
constexpr const char* chords[][4] = {{"C3", "E5", "G5", "C5"},
                                     {"A2", "E5", "A5", "C5"},
                                     {"F2", "F5", "A5", "C5"},
                                     {"G2", "D5", "G5", "B4"}};

Samples accompaniment(int bars, int beatsPerBar) {
  constexpr double beat = 2 * halfBeat;
  Samples band;
  for (int index = 0; index < bars * beatsPerBar; ++index) {
    const auto& chord = chords[index / beatsPerBar % std::size(chords)];
    const int inBar = index % beatsPerBar;
    const double time = index * beat;
    if (inBar == 0) {
      mixInto(band, note(Instrument::Bass, chord[0], 2 * beat), time);
    }
    mixInto(band, drum(inBar == 0 ? Drum::Kick : Drum::Block), time, 0.6);
    mixInto(band, note(Instrument::Marimba, chord[1 + inBar % 3], halfBeat), time + halfBeat, 0.5);
  }
  mixInto(band, melody(Instrument::Bell, "C5+E5+G5:2", 60 / beat), bars * beatsPerBar * beat);
  return levelled(std::move(band), backgroundLevel);
}

Samples render(const std::vector<std::vector<Syllable>>& bars) {
  std::size_t longest = 0;
  for (const std::vector<Syllable>& syllables : bars) {
    longest = std::max(longest, syllables.size());
  }
  // At least half a beat's breath after the longest line; the band plays one bar ahead.
  const int beatsPerBar = static_cast<int>(longest) / 2 + 1;
  Samples song = accompaniment(static_cast<int>(bars.size()) + 1, beatsPerBar);
  for (int bar = 1; const std::vector<Syllable>& syllables : bars) {
    for (int slot = bar++ * 2 * beatsPerBar; const Syllable& syllable : syllables) {
      mixInto(song, speak(syllable, syllableLength), slot++ * halfBeat);
    }
  }
  return song;
}

}  // namespace

Audio chant(const std::vector<std::string>& lines, const std::string& path) {
  // The number goes up with every change to the arrangement, so that the cache lets go of the old.
  std::string key = "chant 2";
  std::vector<std::vector<Syllable>> bars;
  for (const std::string& line : lines) {
    bars.push_back(chanted(line, path, syllableLength));
    key += concat('\n', line, ' ', pinyinOf(bars.back()));
  }
  return {key, [&] { return render(bars); }};
}

}  // namespace kit::drills
