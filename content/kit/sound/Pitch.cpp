#include "kit/sound/Pitch.h"

#include <numbers>

namespace kit {
namespace {

constexpr int shortestPeriod = sampleRate / 260;
constexpr int longestPeriod = sampleRate / 75;
constexpr int unvoicedStep = sampleRate / 200;
/// The voice speaks no lower than this: a longer period is the creak of a low tone.
constexpr double lowestSpoken = 85;

using Pulse = Periods::Pulse;

float sampleAt(const Samples& samples, long index) {
  return index >= 0 && index < std::ssize(samples) ? samples[index] : 0;
}

/// The highest sample within `reach` of `at`.
int peakNear(const Samples& samples, long at, long reach) {
  const auto from = samples.begin() + std::max(0L, at - reach);
  const auto to = samples.begin() + std::clamp(at + reach, 0L, static_cast<long>(samples.size()));
  return from < to ? static_cast<int>(std::max_element(from, to) - samples.begin())
                   : static_cast<int>(at);
}

/// The pitch within a sixth of the last period, strictly: a voice that holds its note.
double heldPitch(const Samples& samples, long at, int period) {
  const double pitch = at >= 0 ? pitchNear(samples, at, period) : 0;
  const double last = static_cast<double>(sampleRate) / period;
  return pitch > last / 1.18 && pitch < last * 1.18 ? pitch : 0;
}

std::vector<Pulse> pulsesOf(const Samples& samples) {
  // The periods are followed both ways from a place where the vowel holds the pitch that most of
  // the syllable has, so that a creak, where a period may come out twice as long, cannot set the
  // octave for the rest.
  const std::vector<double> blocks = loudnessBlocks(samples);
  const double loudest = blocks.empty() ? 0 : std::ranges::max(blocks);
  std::vector<std::pair<double, long>> candidates;
  for (std::size_t block = 0; block < blocks.size(); ++block) {
    const auto centre = static_cast<long>(block * samplesIn(0.01) + samplesIn(0.005));
    if (blocks[block] > loudest / 4) {
      if (const double pitch = pitchAt(samples, centre); pitch > 0) {
        candidates.emplace_back(pitch, centre);
      }
    }
  }
  double seedPitch = 0;
  long seedAt = 0;
  if (!candidates.empty()) {
    std::vector<std::pair<double, long>> sorted = candidates;
    std::ranges::nth_element(sorted, sorted.begin() + sorted.size() / 2);
    const double typical = sorted[sorted.size() / 2].first;
    std::tie(seedPitch, seedAt) = *std::ranges::min_element(
        candidates, {}, [&](const auto& one) { return std::abs(std::log(one.first / typical)); });
  }
  std::vector<Pulse> before;
  int at = 0;
  if (seedPitch > 0) {
    const auto seedPeriod = static_cast<int>(sampleRate / seedPitch);
    at = peakNear(samples, seedAt, seedPeriod / 2);
    for (int period = seedPeriod, back = at;;) {
      // Where every other period differs, the sound is most like itself two periods on: a creak,
      // which ends the voicing here.
      const double pitch = heldPitch(samples, back - period, period);
      const double own = pitchAt(samples, back - period);
      if (pitch == 0 || (own > 0 && own < pitch / 1.7)) {
        break;
      }
      const auto next = static_cast<int>(sampleRate / pitch);
      if (back - next - next / 8 < 0) {
        break;
      }
      back = peakNear(samples, back - next, next / 8);
      period = next;
      before.push_back({back, period, true});
    }
    std::ranges::reverse(before);
    const int voicedFrom = before.empty() ? at : before.front().at;
    std::vector<Pulse> onset;
    for (int unvoiced = 0; unvoiced + unvoicedStep / 2 < voicedFrom; unvoiced += unvoicedStep) {
      onset.push_back({unvoiced, unvoicedStep, false});
    }
    before.insert(before.begin(), onset.begin(), onset.end());
  }
  std::vector<Pulse> pulses = std::move(before);
  const std::size_t seeded = pulses.size();
  for (; at < std::ssize(samples); at += pulses.back().period) {
    const bool continues = pulses.size() > seeded ? pulses.back().isVoiced : seedPitch > 0;
    const int lastPeriod = pulses.size() > seeded ? pulses.back().period
                           : seedPitch > 0        ? static_cast<int>(sampleRate / seedPitch)
                                                  : unvoicedStep;
    double pitch = pitchAt(samples, at);
    // The voice does not leap an octave from one period to the next: where the search finds a
    // harmonic, or nothing, in a voiced stretch, look again near the last period.
    if (continues) {
      const double last = static_cast<double>(sampleRate) / lastPeriod;
      if (pitch == 0 || pitch > last * 1.4 || pitch < last / 1.4) {
        pitch = pitchNear(samples, at, lastPeriod);
      }
    }
    // A syllable's pitch stays within a sixth of its vowel's: a period twice as long is a creak,
    // which takes the pitch before it (see periodsOf).
    if (pitch < lowestSpoken ||
        (seedPitch > 0 && (pitch > seedPitch * 1.6 || pitch < seedPitch / 1.6))) {
      pitch = 0;
    }
    const int period = pitch > 0 ? static_cast<int>(sampleRate / pitch) : unvoicedStep;
    const bool isSeed = pulses.size() == seeded && seedPitch > 0;
    if (pitch > 0 && !isSeed) {
      at = continues ? peakNear(samples, at, std::min(period, lastPeriod) / 8)
                     : peakNear(samples, at + period / 2, period / 2);
    }
    pulses.push_back({at, period, pitch > 0});
  }
  return pulses;
}

}  // namespace

namespace {

/// How alike the sound is to itself a period later, for each period in the range.
std::vector<double> likenessAround(const Samples& samples, std::size_t centre, int shortest,
                                   int longest) {
  constexpr int window = longestPeriod;
  std::vector<double> likeness(longest + 1);
  for (int period = shortest; period <= longest; ++period) {
    const long start = static_cast<long>(centre) - (window + period) / 2;
    double product = 0;
    double energy = 1e-9;
    for (long index = start; index < start + window; index += 3) {
      const double a = sampleAt(samples, index);
      const double b = sampleAt(samples, index + period);
      product += 2 * a * b;
      energy += a * a + b * b;
    }
    likeness[period] = product / energy;
  }
  return likeness;
}

}  // namespace

double pitchAt(const Samples& samples, std::size_t centre) {
  const std::vector<double> likeness =
      likenessAround(samples, centre, shortestPeriod, longestPeriod);
  // Two periods are as alike as one, so take the first peak that is nearly the best. A peak
  // must rise from both sides: a smooth sound is most like itself at the shortest lag.
  const double best = std::ranges::max(likeness);
  int period = shortestPeriod + 1;
  while (period < longestPeriod &&
         (likeness[period] < 0.88 * best || likeness[period + 1] > likeness[period] ||
          likeness[period - 1] > likeness[period])) {
    ++period;
  }
  return best < 0.6 || period == longestPeriod ? 0 : static_cast<double>(sampleRate) / period;
}

double pitchNear(const Samples& samples, std::size_t centre, int period) {
  const int shortest = std::max(shortestPeriod, period * 3 / 4);
  const int longest = std::min(longestPeriod, period * 4 / 3);
  const std::vector<double> likeness = likenessAround(samples, centre, shortest, longest);
  const auto best = std::max_element(likeness.begin() + shortest, likeness.end());
  return *best < 0.45 ? 0 : static_cast<double>(sampleRate) / (best - likeness.begin());
}

Periods periodsOf(Samples samples) {
  std::vector<Pulse> pulses = pulsesOf(samples);
  // After the first voiced period, a stretch that has no pitch is a creak, as in the low of a
  // third tone, or its end: its periods are taken as voiced at the pitch before them, so that it
  // takes the new pitch as well. The recordings are cut where they fall quiet.
  const auto first = std::ranges::find_if(pulses, &Pulse::isVoiced);
  if (first != pulses.end()) {
    int period = first->period;
    for (auto pulse = first; pulse != pulses.end(); ++pulse) {
      if (pulse->isVoiced) {
        period = pulse->period;
      } else {
        *pulse = {pulse->at, period, true};
      }
    }
    // The marks that were spaced evenly now lie a period apart.
    std::vector<Pulse> spaced;
    for (const Pulse& pulse : pulses) {
      if (spaced.empty() || !pulse.isVoiced || !spaced.back().isVoiced ||
          pulse.at - spaced.back().at >= spaced.back().period * 3 / 4) {
        spaced.push_back(pulse);
      }
    }
    pulses = std::move(spaced);
  }
  return {std::move(samples), std::move(pulses)};
}

Samples withoutCreak(Samples samples, double keptShare) {
  // A creak is three periods without pitch among four: its irregular periods now and then look
  // like one. A creak early on is the low of the tone, which the new pitch covers: only the end
  // goes.
  constexpr int creakLength = 3;
  constexpr int creakSpan = 4;
  const std::vector<Pulse> pulses = pulsesOf(samples);
  const auto first = std::ranges::find_if(pulses, &Pulse::isVoiced);
  const double from = static_cast<double>(samples.size()) * keptShare;
  for (auto pulse = first; pulse != pulses.end(); ++pulse) {
    const auto span = std::min<long>(creakSpan, pulses.end() - pulse);
    if (pulse->isVoiced || pulse->at < from ||
        std::count_if(pulse, pulse + span, [](const Pulse& one) { return !one.isVoiced; }) <
            std::min<long>(creakLength, span)) {
      continue;
    }
    samples.resize(static_cast<std::size_t>(pulse->at));
    break;
  }
  return samples;
}

Samples repitched(const Samples& samples, const PitchCourse& course) {
  return repitched(periodsOf(samples), course);
}

Samples repitched(const Periods& periods, const PitchCourse& course) {
  const Samples& samples = periods.samples;
  const std::vector<Pulse>& pulses = periods.pulses;
  const auto firstVoiced = std::ranges::find_if(pulses, &Pulse::isVoiced);
  const double start = firstVoiced == pulses.end() ? 0 : firstVoiced->at;
  Samples result(samples.size());
  for (long at = 0; at < std::ssize(result);) {
    // The pulses are in order, so the nearest is at the first that is not before, or the one
    // ahead of it.
    auto nearest = std::ranges::lower_bound(pulses, at, {}, &Pulse::at);
    if (nearest == pulses.end() ||
        (nearest != pulses.begin() && at - std::prev(nearest)->at < nearest->at - at)) {
      nearest = std::prev(nearest);
    }
    const Pulse& pulse = *nearest;
    const long source = pulse.isVoiced ? pulse.at : at;
    const double along = std::clamp((at - start) / (result.size() - start), 0.0, 1.0);
    const long next =
        pulse.isVoiced ? std::lround(sampleRate /
                                     course(along, static_cast<double>(sampleRate) / pulse.period))
                       : pulse.period;
    // A grain no wider than the new period, so that a much higher pitch is not drowned by the
    // old one.
    const long half = std::min<long>(pulse.period, next);
    for (long offset = std::max(-half, -at); offset < half && at + offset < std::ssize(result);
         ++offset) {
      const double weight = 0.5 + 0.5 * std::cos(std::numbers::pi * offset / half);
      result[at + offset] += static_cast<float>(weight * sampleAt(samples, source + offset));
    }
    at += next;
  }
  return result;
}

Samples repitched(const Samples& samples, const std::vector<double>& contour) {
  return repitched(samples, [&](double along, double /*own*/) {
    const double place = std::min(along, 0.999) * static_cast<double>(contour.size() - 1);
    const auto point = static_cast<std::size_t>(place);
    return std::lerp(contour[point], contour[point + 1], place - static_cast<double>(point));
  });
}

}  // namespace kit
