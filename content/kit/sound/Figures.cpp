/*
 * Measures rendered speech against the plan it was made from and writes the figures as a table
 * with a summary. The sentences are planned, rendered and measured by parallel workers, and their
 * results are then pooled in the order they were given. Within a sentence, one walk over the
 * syllables compares pitches, examines the joins where no pause lies between, and hands on each
 * phrase and sentence as its closing pause is reached. Levels are in decibels with an amplitude of
 * 1 as zero, on a shared grid of 5 ms.
 */
#include "kit/sound/Figures.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <span>
#include <thread>

#include "kit/BuildRun.h"
#include "kit/sound/Pitch.h"

namespace kit {
namespace {

// The grid in seconds: entry n of a list of levels belongs to the time n * 0.005, and stepAt()
// finds the entry for a time.
constexpr double step = 0.005;
/// A stretch under this is silent: 30 dB beneath the voice.
constexpr double silence = -50;
/// A silence or a break in the voicing this long is heard.
constexpr std::size_t breakSteps = 4;
/// How far either side of a join its silence and voicing are looked for, and where the pitch is
/// taken either side of it.
constexpr double joinReach = 0.06;
constexpr double pitchNearJoin = 0.015;
constexpr double pitchFarFromJoin = 0.05;
// Four semitones are a factor of about 1.26, so a syllable planned at 200 Hz may lie between about
// 159 and 252 Hz before it is listed.
constexpr double offPlanSemitones = 4;
/// Nearer an octave than the plan: half or twice the pitch given.
constexpr double octaveOffSemitones = 9;

double decibels(double rms) {
  // The floor keeps the logarithm away from zero, so pure silence reads as -180. An RMS of 0.1
  // gives -20.
  return 20 * std::log10(std::max(rms, 1e-9));
}

/// The loudness of the 10 ms around each step of 5 ms.
std::vector<double> levelsOf(const Samples& samples) {
  std::vector<double> levels;
  const std::size_t half = samplesIn(step);
  for (std::size_t centre = 0; centre < samples.size(); centre += samplesIn(step)) {
    // Indices are unsigned: subtracting at most `centre` stops at 0 instead of wrapping round.
    const std::size_t from = centre - std::min(centre, half);
    const std::size_t to = std::min(samples.size(), centre + half);
    double sum = 0;
    for (std::size_t index = from; index < to; ++index) {
      sum += static_cast<double>(samples[index]) * samples[index];
    }
    // Divided by the samples really in the window, so the cut-off windows at either end don't read
    // too quiet.
    levels.push_back(
        decibels(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, to - from)))));
  }
  return levels;
}

// Takes a copy, since nth_element reorders it. Of an even number it returns the upper middle one,
// 3 for 1, 2, 3, 4; of none, 0.
double median(std::vector<double> values) {
  if (values.empty()) {
    return 0;
  }
  std::ranges::nth_element(values, values.begin() + values.size() / 2);
  return values[values.size() / 2];
}

std::size_t stepAt(double seconds, std::size_t count) {
  // Times before the start become 0 and late ones `count`, which is a valid end of a range but not
  // an entry. Between them it rounds down: 0.012 s is step 2.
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
  // From the first sounding step to the last, both included, with silences between them counted
  // in: steps 3 to 10 make 8 steps, or 40 ms.
  return first ? static_cast<double>(last - *first + 1) * step : 0;
}

/// The longest silence between the sound of `first` and that of `second`.
double longestSilence(const std::vector<double>& levels, const Placed& first,
                      const Placed& second) {
  // The last steps' windows reach into what follows the word.
  std::size_t from = stepAt(first.start, levels.size());
  std::size_t to = stepAt(second.start + second.length - 2 * step, levels.size());
  // Silence before the first sound and after the last is trimmed, so that only silence with sound
  // on both sides counts.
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
  // In milliseconds: a run of 6 steps gives 30.
  return static_cast<double>(longest) * step * 1000;
}

/// The pitches measured over the middle half of the syllable.
std::vector<double> middlePitches(const Samples& samples, const Placed& placed) {
  std::vector<double> pitches;
  // The edges, where neighbouring sounds blend in, are left out: of a syllable of 0.2 s the part
  // from 0.05 to 0.15 is read. Steps without a pitch are dropped, not counted as 0.
  for (double at = placed.start + placed.length / 4; at < placed.start + placed.length * 3 / 4;
       at += step) {
    if (const double pitch = pitchAt(samples, samplesIn(at)); pitch > 0) {
      pitches.push_back(pitch);
    }
  }
  return pitches;
}

/// Their median; 0 where it has none.
double pitchOf(const Samples& samples, const Placed& placed) {
  return median(middlePitches(samples, placed));
}

/// The same where it is steady: half the steps within 2 semitones of it. A creak gives steps
/// at the pitch, at half of it and at one and a half times it, and no pitch to speak of.
double steadyPitchOf(const Samples& samples, const Placed& placed) {
  const std::vector<double> pitches = middlePitches(samples, placed);
  const double middle = median(pitches);
  const auto near = std::ranges::count_if(
      pitches, [&](double pitch) { return std::abs(12 * std::log2(pitch / middle)) <= 2; });
  // Exactly half is enough: 5 of 10 steps near the median give the pitch, 4 of 10 give 0. With no
  // pitches the median is 0 too, but then the lambda never divides by it.
  return pitches.empty() || near * 2 < std::ssize(pitches) ? 0 : middle;
}

// Above 100 Hz, so 200 Hz is 12. The reference cancels out in the slopes and differences taken
// from these values.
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
  // Without any spread in x there is no line, and the slope is 0. The points (0, 0), (1, -1), (2,
  // -2) give -2 / 2 = -1.
  return square > 0 ? product / square : 0;
}

std::size_t longestRun(const std::vector<bool>& marks) {
  std::size_t run = 0;
  std::size_t longest = 0;
  for (const bool mark : marks) {
    run = mark ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

/// The median pitch of the steps from `from` to `to` seconds; 0 where fewer than two have one.
double pitchBetween(const Samples& samples, double from, double to) {
  std::vector<double> pitches;
  for (double at = from; at <= to; at += step) {
    // samplesIn() takes no negative times, so steps at or before the start count as having no
    // pitch.
    if (const double pitch = at > 0 ? pitchAt(samples, samplesIn(at)) : 0; pitch > 0) {
      pitches.push_back(pitch);
    }
  }
  return pitches.size() < 2 ? 0 : median(pitches);
}

/// Where the sound passes from `first` to `second`: halfway between the start of the second and
/// the end of the first.
void measureJoin(SpeechFigures& figures, const Samples& samples, const Placed& first,
                 const Placed& second) {
  // The two may overlap: a first syllable ending at 0.30 s and a second starting at 0.26 s join at
  // 0.28 s.
  const double join = (second.start + first.start + first.length) / 2;
  // Neither side goes past the middle of its syllable, so that a short one doesn't bring its other
  // join into view.
  const double from = std::max(join - joinReach, first.start + first.length / 2);
  const double to = std::min(join + joinReach, second.start + second.length / 2);
  // The silence finely: the loudness of each 5 ms, a millisecond apart.
  std::vector<bool> quiet;
  for (double at = from; at < to; at += 0.001) {
    const std::size_t centre = std::min(samplesIn(at), samples.size());
    const std::size_t half = samplesIn(0.0025);
    double sum = 0;
    for (std::size_t index = centre - std::min(centre, half);
         index < std::min(samples.size(), centre + half); ++index) {
      sum += static_cast<double>(samples[index]) * samples[index];
    }
    quiet.push_back(decibels(std::sqrt(sum / static_cast<double>(2 * half))) <= silence);
  }
  std::vector<bool> unvoiced;
  // On the coarser grid of 5 ms, unlike the silence above, which has an entry for each
  // millisecond.
  for (double at = from; at < to; at += step) {
    unvoiced.push_back(pitchAt(samples, samplesIn(at)) == 0);
  }
  ++figures.voicedJoins;
  // The comparisons add 0 or 1. Twenty entries a millisecond apart are 20 ms of silence, while the
  // voicing counts as kept with up to three unvoiced steps in a row.
  figures.dippedJoins += longestRun(quiet) >= 20;
  figures.keptVoicing += longestRun(unvoiced) < breakSteps;
  // Only joins inside a word are judged for pitch. The 30 ms around the join itself are left out,
  // and a join with no pitch on either side adds no jump instead of a false one.
  if (!second.syllable.startsWord) {
    const double before = pitchBetween(samples, join - pitchFarFromJoin, join - pitchNearJoin);
    const double after = pitchBetween(samples, join + pitchNearJoin, join + pitchFarFromJoin);
    if (before > 0 && after > 0) {
      // The size of the jump without its direction: from 200 to 224.5 Hz, or back, is 2 semitones.
      figures.wordJoinJumps.push_back(std::abs(12 * std::log2(after / before)));
    }
  }
}

void measurePhrase(SpeechFigures& figures, const std::vector<double>& levels,
                   std::span<const Placed> phrase) {
  // In a shorter phrase the last syllable would itself weigh heavily in the median it is compared
  // with.
  if (phrase.size() < 4) {
    return;
  }
  std::vector<double> lengths;
  for (const Placed& placed : phrase) {
    lengths.push_back(soundingLength(levels, placed));
  }
  const double typical = median(lengths);
  // Relative to the phrase's own median, so that the rate of speech drops out: 0.26 s against a
  // median of 0.2 s is 1.3.
  figures.lastShares.push_back(lengths.back() / typical);
  // The last syllable is left out here, so that its place at the end doesn't colour the figures
  // for the neutral tone.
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
      // x is the place in the sentence, not among the points, so a syllable without a pitch leaves
      // a gap and doesn't steepen the slope.
      points.emplace_back(static_cast<double>(index), semitones(pitch));
    }
  }
  if (points.size() < 4) {
    return;
  }
  // The last syllable decides whether the sentence is a question. A statement gives a slope in
  // semitones per syllable, a question only the rise of its end.
  if (!sentence.back().syllable.asks) {
    figures.statementSlopes.push_back(slopeOf(points));
  } else if (points.back().first + 1 == static_cast<double>(sentence.size())) {
    // Reached only when the last syllable has a pitch itself: of 6 syllables, the last point must
    // have x = 5. Otherwise an earlier syllable would pass for the end.
    std::vector<double> rest;
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
      rest.push_back(points[index].second);
    }
    // An end at 7 semitones over a median of 3 for the rest is a rise of 4; a falling end gives a
    // negative figure.
    figures.questionRises.push_back(points.back().second - median(rest));
  }
}

std::string medianText(const std::vector<double>& values, int decimals = 2) {
  if (values.empty()) {
    return "-";
  }
  // Rounds by shifting the decimals: 1.2345 becomes 123.45, then 123, then 1.23.
  const double factor = std::pow(10, decimals);
  return concat(std::round(median(values) * factor) / factor);
}

}  // namespace

// Expects the samples to be the rendering of this utterance, as the start and length of each
// syllable are used as times in them. The sentence itself is only carried along for the report.
SpeechFigures measured(std::string_view sentence, const Samples& samples,
                       const Utterance& utterance) {
  SpeechFigures figures{.sentence = std::string(sentence),
                        .syllableCount = static_cast<int>(utterance.syllables.size()),
                        .seconds = static_cast<double>(samples.size()) / sampleRate};
  const std::vector<double> levels = levelsOf(samples);
  std::vector<double> sounding;
  for (const double level : levels) {
    if (level > silence) {
      // Decibels can't be averaged as they are, so each sounding level goes back to a power, -20
      // to 0.01. The root of the mean power is then the RMS of the sounding steps alone, and
      // pauses don't lower it.
      sounding.push_back(std::pow(10, level / 10));
    }
  }
  figures.level =
      decibels(std::sqrt(std::accumulate(sounding.begin(), sounding.end(), 0.0) /
                         static_cast<double>(std::max<std::size_t>(1, sounding.size()))));
  const auto [lowest, highest] = std::ranges::minmax(samples);
  // The larger of both directions: samples between -0.8 and 0.5 have a peak of 0.8.
  figures.peak = decibels(std::max(-lowest, highest));
  figures.clipped = static_cast<int>(
      std::ranges::count_if(samples, [](float sample) { return std::abs(sample) >= 0.999F; }));
  const std::vector<Placed>& placed = utterance.syllables;
  std::size_t phraseStart = 0;
  std::size_t sentenceStart = 0;
  for (std::size_t index = 0; index < placed.size(); ++index) {
    const Syllable& syllable = placed[index].syllable;
    // A plan of 0 gives nothing to compare with, so such syllables enter none of the pitch counts.
    // The others are either unsteady or pitched, never both.
    if (const double plan = plannedPitch(placed[index]); plan > 0) {
      if (const double pitch = steadyPitchOf(samples, placed[index]); pitch == 0) {
        ++figures.unsteadySyllables;
      } else {
        ++figures.pitchedSyllables;
        const double off = std::abs(12 * std::log2(pitch / plan));
        // More than 9 semitones is also more than 4, so these syllables appear among those off
        // their plan as well: 100 Hz measured for 200 Hz given is 12 off and counts in both.
        figures.octaveOff += off > octaveOffSemitones;
        if (off > offPlanSemitones) {
          figures.offPlan.push_back(concat(syllable.sound, syllable.tone, " in \"", sentence,
                                           "\": ", std::lround(pitch), " Hz, given ",
                                           std::lround(plan), " Hz"));
        }
      }
    }
    // A pause belongs to the syllable it follows. Where the previous one has a pause, the silence
    // is intended and the join isn't measured.
    if (index > 0 && placed[index - 1].syllable.pause == 0) {
      // A voiceless beginning interrupts the voicing by nature and would spoil the share of joins
      // that keep it. The silence below is measured for every beginning.
      if (beginsVoiced(syllable.sound)) {
        measureJoin(figures, samples, placed[index - 1], placed[index]);
      }
      const double quiet = longestSilence(levels, placed[index - 1], placed[index]);
      figures.longestSilenceInPhrase = std::max(figures.longestSilenceInPhrase, quiet);
      // Silences inside a word count for the phrase as well, so the figure for the phrase is never
      // the smaller one.
      if (!syllable.startsWord) {
        figures.longestSilenceInWord = std::max(figures.longestSilenceInWord, quiet);
      }
    }
    const bool isLast = index + 1 == placed.size();
    // Any pause closes a phrase, and the end closes whatever is open. With phraseStart 3 and index
    // 6 the span holds the four syllables 3 to 6.
    if (syllable.pause > 0 || isLast) {
      measurePhrase(figures, levels,
                    std::span(placed).subspan(phraseStart, index + 1 - phraseStart));
      phraseStart = index + 1;
    }
    // Half a second or more also closes the sentence; shorter pauses only divide it into phrases,
    // and its pitch line runs on across them.
    if (syllable.pause >= 0.5 || isLast) {
      measureSentence(figures, samples,
                      std::span(placed).subspan(sentenceStart, index + 1 - sentenceStart));
      sentenceStart = index + 1;
    }
  }
  return figures;
}

// Returns one row for each sentence, a row of medians, a summary of joins and pitches, and a line
// for each syllable off its plan. The columns are separated by tabs and must stay in the order of
// the heading.
std::string figuresOf(const std::vector<std::string>& sentences) {
  std::string report =
      "syllables/s\tdBFS\tpeak\tclipped\tsilence in word ms\tin phrase "
      "ms\tlast/median\tneutral/median\t"
      "statement st/syllable\tquestion rise st\tsentence\n";
  // Each sentence is made and measured on its own, so they are shared among the cores.
  std::vector<SpeechFigures> each(sentences.size());
  {
    // Each worker draws the next free index from this counter, so every slot of `each` is written
    // by one thread only and needs no lock. The slots exist beforehand, so the vector never moves,
    // and the rows keep the order of the sentences.
    std::atomic<std::size_t> next = 0;
    BuildRun* const run = BuildRun::exists() ? &BuildRun::current() : nullptr;
    // Leaving this block joins the threads. They are declared after the counter and so are
    // destroyed before it, and the results are complete once the block ends.
    std::vector<std::jthread> workers;
    // hardware_concurrency() may return 0 when it can't tell; one worker then still does the work.
    for (unsigned count = std::max(1U, std::thread::hardware_concurrency()); count > 0; --count) {
      workers.emplace_back([&] {
        // A build run belongs to a thread, so the caller's, or null, is passed on. Without it a
        // call such as wordsOf() in a worker would start a dictionary program of its own.
        const BuildRun::Lent lent(run);
        for (std::size_t index = next++; index < sentences.size(); index = next++) {
          const Utterance utterance = planned(syllablesOf(sentences[index]));
          each[index] = measured(sentences[index], rendered(utterance), utterance);
        }
      });
    }
  }
  SpeechFigures all;
  std::vector<double> rates;
  std::vector<double> levels;
  std::vector<double> silences;
  std::vector<double> phraseSilences;
  for (const SpeechFigures& figures : each) {
    const std::string& sentence = figures.sentence;
    all.voicedJoins += figures.voicedJoins;
    all.dippedJoins += figures.dippedJoins;
    all.keptVoicing += figures.keptVoicing;
    all.pitchedSyllables += figures.pitchedSyllables;
    all.octaveOff += figures.octaveOff;
    all.unsteadySyllables += figures.unsteadySyllables;
    all.wordJoinJumps.insert(all.wordJoinJumps.end(), figures.wordJoinJumps.begin(),
                             figures.wordJoinJumps.end());
    all.offPlan.insert(all.offPlan.end(), figures.offPlan.begin(), figures.offPlan.end());
    rates.push_back(figures.syllableCount / figures.seconds);
    levels.push_back(figures.level);
    silences.push_back(figures.longestSilenceInWord);
    phraseSilences.push_back(figures.longestSilenceInPhrase);
    // A peak of 0 is read as none taken yet and gives way to -100, since the maximum with 0 would
    // hide all negative peaks.
    all.peak = std::max(all.peak == 0 ? -100 : all.peak, figures.peak);
    all.clipped += figures.clipped;
    // Pairs of pointers let one loop append four lists. The pooled values give the medians below,
    // so a sentence with many phrases weighs more than one with few.
    for (const auto& [into, from] : {std::pair{&all.lastShares, &figures.lastShares},
                                     {&all.neutralShares, &figures.neutralShares},
                                     {&all.statementSlopes, &figures.statementSlopes},
                                     {&all.questionRises, &figures.questionRises}}) {
      into->insert(into->end(), from->begin(), from->end());
    }
    // A list of one value is its own median, so medianText() serves here just to round.
    report += concat(medianText({figures.syllableCount / figures.seconds}), '\t',
                     medianText({figures.level}, 1), '\t', medianText({figures.peak}, 1), '\t',
                     figures.clipped, '\t', figures.longestSilenceInWord, '\t',
                     figures.longestSilenceInPhrase, '\t', medianText(figures.lastShares), '\t',
                     medianText(figures.neutralShares), '\t', medianText(figures.statementSlopes),
                     '\t', medianText(figures.questionRises), '\t', sentence, '\n');
  }
  // The row is not medians throughout: the peak is the highest of all sentences and the clipped
  // samples are their sum.
  report += concat("median\t", medianText(rates), '\t', medianText(levels, 1), '\t',
                   medianText({all.peak}, 1), '\t', all.clipped, '\t', medianText(silences), '\t',
                   medianText(phraseSilences), '\t', medianText(all.lastShares), '\t',
                   medianText(all.neutralShares), '\t', medianText(all.statementSlopes), '\t',
                   medianText(all.questionRises), '\t', sentences.size(),
                   " sentences; longest silence in a word ", std::ranges::max(silences),
                   " ms, in a phrase ", std::ranges::max(phraseSilences), " ms\n");
  const auto share = [](int part, int whole) {
    // Rounded to one decimal: 37 of 300 is 123.3 thousandths, then 123, then 12.3%. Where nothing
    // was counted, the divisor of 1 gives 0%.
    return concat(std::round(1000.0 * part / std::max(whole, 1)) / 10, '%');
  };
  std::vector<double> jumps = all.wordJoinJumps;
  // The percentile below reads by position and needs the order: of 20 jumps it takes index 18, the
  // 19th smallest. For a list that isn't empty the index stays within it.
  std::ranges::sort(jumps);
  report += concat(
      all.voicedJoins, " voiced joins inside phrases: ", share(all.dippedJoins, all.voicedJoins),
      " fall silent for 20 ms, ", share(all.keptVoicing, all.voicedJoins),
      " keep their voicing; pitch jump at ", jumps.size(), " voiced joins inside words: median ",
      medianText(jumps), " st, 90th percentile ",
      jumps.empty() ? "-" : medianText({jumps[jumps.size() * 9 / 10]}), " st; ", all.offPlan.size(),
      " of ", all.pitchedSyllables, " syllables off their pitch by more than 4 semitones, ",
      all.octaveOff, " nearer an octave; ", all.unsteadySyllables,
      " syllables with no steady pitch\n");
  for (const std::string& line : all.offPlan) {
    report += concat("off pitch: ", line, '\n');
  }
  return report;
}

}  // namespace kit
