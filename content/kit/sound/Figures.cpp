#include "kit/sound/Figures.h"

#include "kit/sound/Pitch.h"

namespace kit {
namespace {

constexpr double step = 0.005;
/// A stretch under this is silent: 30 dB beneath the voice.
constexpr double silence = -50;

double decibels(double rms) {
  return 20 * std::log10(std::max(rms, 1e-9));
}

/// The loudness of the 10 ms around each step of 5 ms.
std::vector<double> levelsOf(const Samples& samples) {
  std::vector<double> levels;
  const std::size_t half = samplesIn(step);
  for (std::size_t centre = 0; centre < samples.size(); centre += samplesIn(step)) {
    const std::size_t from = centre - std::min(centre, half);
    const std::size_t to = std::min(samples.size(), centre + half);
    double sum = 0;
    for (std::size_t index = from; index < to; ++index) {
      sum += static_cast<double>(samples[index]) * samples[index];
    }
    levels.push_back(
        decibels(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, to - from)))));
  }
  return levels;
}

double median(std::vector<double> values) {
  if (values.empty()) {
    return 0;
  }
  std::ranges::nth_element(values, values.begin() + values.size() / 2);
  return values[values.size() / 2];
}

std::size_t stepAt(double seconds, std::size_t count) {
  return std::min(count, static_cast<std::size_t>(std::max(0.0, seconds) / step));
}

/// How long the syllable sounds within the place where it was laid down.
double soundingLength(const std::vector<double>& levels, const Placed& placed) {
  const std::size_t from = stepAt(placed.start, levels.size());
  const std::size_t to = stepAt(placed.start + placed.length, levels.size());
  std::optional<std::size_t> first;
  std::size_t last = from;
  for (std::size_t index = from; index < to; ++index) {
    if (levels[index] > silence) {
      first = first.value_or(index);
      last = index;
    }
  }
  return first ? static_cast<double>(last - *first + 1) * step : 0;
}

/// The longest silence between the sound of `first` and that of `second`.
double longestSilence(const std::vector<double>& levels, const Placed& first,
                      const Placed& second) {
  // The last steps' windows reach into what follows the word.
  std::size_t from = stepAt(first.start, levels.size());
  std::size_t to = stepAt(second.start + second.length - 2 * step, levels.size());
  while (from < to && levels[from] <= silence) {
    ++from;
  }
  while (to > from && levels[to - 1] <= silence) {
    --to;
  }
  std::size_t run = 0;
  std::size_t longest = 0;
  for (std::size_t index = from; index < to; ++index) {
    run = levels[index] > silence ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return static_cast<double>(longest) * step * 1000;
}

/// The median pitch over the middle half of the syllable; 0 where it has none.
double pitchOf(const Samples& samples, const Placed& placed) {
  std::vector<double> pitches;
  for (double at = placed.start + placed.length / 4; at < placed.start + placed.length * 3 / 4;
       at += step) {
    if (const double pitch = pitchAt(samples, samplesIn(at)); pitch > 0) {
      pitches.push_back(pitch);
    }
  }
  return median(pitches);
}

double semitones(double pitch) {
  return 12 * std::log2(pitch / 100);
}

/// The slope of the least-squares line through the points, per step of x.
double slopeOf(const std::vector<std::pair<double, double>>& points) {
  double meanX = 0;
  double meanY = 0;
  for (const auto& [x, y] : points) {
    meanX += x / static_cast<double>(points.size());
    meanY += y / static_cast<double>(points.size());
  }
  double product = 0;
  double square = 0;
  for (const auto& [x, y] : points) {
    product += (x - meanX) * (y - meanY);
    square += (x - meanX) * (x - meanX);
  }
  return square > 0 ? product / square : 0;
}

void measurePhrase(SpeechFigures& figures, const std::vector<double>& levels,
                   std::span<const Placed> phrase) {
  if (phrase.size() < 4) {
    return;
  }
  std::vector<double> lengths;
  for (const Placed& placed : phrase) {
    lengths.push_back(soundingLength(levels, placed));
  }
  const double typical = median(lengths);
  figures.lastShares.push_back(lengths.back() / typical);
  for (std::size_t index = 0; index + 1 < phrase.size(); ++index) {
    if (phrase[index].syllable.tone == 0) {
      figures.neutralShares.push_back(lengths[index] / typical);
    }
  }
}

void measureSentence(SpeechFigures& figures, const Samples& samples,
                     std::span<const Placed> sentence) {
  std::vector<std::pair<double, double>> points;
  for (std::size_t index = 0; index < sentence.size(); ++index) {
    if (const double pitch = pitchOf(samples, sentence[index]); pitch > 0) {
      points.emplace_back(static_cast<double>(index), semitones(pitch));
    }
  }
  if (points.size() < 4) {
    return;
  }
  if (!sentence.back().syllable.asks) {
    figures.statementSlopes.push_back(slopeOf(points));
  } else if (points.back().first + 1 == static_cast<double>(sentence.size())) {
    std::vector<double> rest;
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
      rest.push_back(points[index].second);
    }
    figures.questionRises.push_back(points.back().second - median(rest));
  }
}

std::string medianText(const std::vector<double>& values, int decimals = 2) {
  if (values.empty()) {
    return "-";
  }
  const double factor = std::pow(10, decimals);
  return concat(std::round(median(values) * factor) / factor);
}

}  // namespace

SpeechFigures measured(std::string_view sentence, const Samples& samples,
                       const Utterance& utterance) {
  SpeechFigures figures{.sentence = std::string(sentence),
                        .syllableCount = static_cast<int>(utterance.syllables.size()),
                        .seconds = static_cast<double>(samples.size()) / sampleRate};
  const std::vector<double> levels = levelsOf(samples);
  std::vector<double> sounding;
  for (const double level : levels) {
    if (level > silence) {
      sounding.push_back(std::pow(10, level / 10));
    }
  }
  figures.level =
      decibels(std::sqrt(std::accumulate(sounding.begin(), sounding.end(), 0.0) /
                         static_cast<double>(std::max<std::size_t>(1, sounding.size()))));
  const auto [lowest, highest] = std::ranges::minmax(samples);
  figures.peak = decibels(std::max(-lowest, highest));
  figures.clipped = static_cast<int>(
      std::ranges::count_if(samples, [](float sample) { return std::abs(sample) >= 0.999F; }));
  const std::vector<Placed>& placed = utterance.syllables;
  std::size_t phraseStart = 0;
  std::size_t sentenceStart = 0;
  for (std::size_t index = 0; index < placed.size(); ++index) {
    const Syllable& syllable = placed[index].syllable;
    if (index > 0 && placed[index - 1].syllable.pause == 0) {
      const double quiet = longestSilence(levels, placed[index - 1], placed[index]);
      figures.longestSilenceInPhrase = std::max(figures.longestSilenceInPhrase, quiet);
      if (!syllable.startsWord) {
        figures.longestSilenceInWord = std::max(figures.longestSilenceInWord, quiet);
      }
    }
    const bool isLast = index + 1 == placed.size();
    if (syllable.pause > 0 || isLast) {
      measurePhrase(figures, levels,
                    std::span(placed).subspan(phraseStart, index + 1 - phraseStart));
      phraseStart = index + 1;
    }
    if (syllable.pause >= 0.5 || isLast) {
      measureSentence(figures, samples,
                      std::span(placed).subspan(sentenceStart, index + 1 - sentenceStart));
      sentenceStart = index + 1;
    }
  }
  return figures;
}

std::string figuresOf(const std::vector<std::string>& sentences) {
  std::string report =
      "syllables/s\tdBFS\tpeak\tclipped\tsilence in word ms\tin phrase "
      "ms\tlast/median\tneutral/median\t"
      "statement st/syllable\tquestion rise st\tsentence\n";
  SpeechFigures all;
  std::vector<double> rates;
  std::vector<double> levels;
  std::vector<double> silences;
  std::vector<double> phraseSilences;
  for (const std::string& sentence : sentences) {
    const Utterance utterance = planned(syllablesOf(sentence));
    const SpeechFigures figures = measured(sentence, rendered(utterance), utterance);
    rates.push_back(figures.syllableCount / figures.seconds);
    levels.push_back(figures.level);
    silences.push_back(figures.longestSilenceInWord);
    phraseSilences.push_back(figures.longestSilenceInPhrase);
    all.peak = std::max(all.peak == 0 ? -100 : all.peak, figures.peak);
    all.clipped += figures.clipped;
    for (const auto& [into, from] : {std::pair{&all.lastShares, &figures.lastShares},
                                     {&all.neutralShares, &figures.neutralShares},
                                     {&all.statementSlopes, &figures.statementSlopes},
                                     {&all.questionRises, &figures.questionRises}}) {
      into->insert(into->end(), from->begin(), from->end());
    }
    report += concat(medianText({figures.syllableCount / figures.seconds}), '\t',
                     medianText({figures.level}, 1), '\t', medianText({figures.peak}, 1), '\t',
                     figures.clipped, '\t', figures.longestSilenceInWord, '\t',
                     figures.longestSilenceInPhrase, '\t', medianText(figures.lastShares), '\t',
                     medianText(figures.neutralShares), '\t', medianText(figures.statementSlopes),
                     '\t', medianText(figures.questionRises), '\t', sentence, '\n');
  }
  report += concat("median\t", medianText(rates), '\t', medianText(levels, 1), '\t',
                   medianText({all.peak}, 1), '\t', all.clipped, '\t', medianText(silences), '\t',
                   medianText(phraseSilences), '\t', medianText(all.lastShares), '\t',
                   medianText(all.neutralShares), '\t', medianText(all.statementSlopes), '\t',
                   medianText(all.questionRises), '\t', sentences.size(),
                   " sentences; longest silence in a word ", std::ranges::max(silences),
                   " ms, in a phrase ", std::ranges::max(phraseSilences), " ms\n");
  return report;
}

}  // namespace kit
