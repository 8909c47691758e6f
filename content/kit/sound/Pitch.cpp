#include "kit/sound/Pitch.h"

#include <numbers>

namespace kit {
namespace {

constexpr int shortestPeriod = sampleRate / 260;
constexpr int longestPeriod = sampleRate / 75;
constexpr int unvoicedStep = sampleRate / 200;

using Pulse = Periods::Pulse;

float sampleAt(const Samples& samples, long index) {
  return index >= 0 && index < std::ssize(samples) ? samples[index] : 0;
}

std::vector<Pulse> pulsesOf(const Samples& samples) {
  std::vector<Pulse> pulses;
  for (int at = 0; at < std::ssize(samples); at += pulses.back().period) {
    const bool continues = !pulses.empty() && pulses.back().isVoiced;
    double pitch = pitchAt(samples, at);
    // The voice does not leap an octave from one period to the next: where the search finds a
    // harmonic, or nothing, in a voiced stretch, look again near the last period.
    if (continues) {
      const double last = static_cast<double>(sampleRate) / pulses.back().period;
      if (pitch == 0 || pitch > last * 1.4 || pitch < last / 1.4) {
        pitch = pitchNear(samples, at, pulses.back().period);
      }
    }
    const int period = pitch > 0 ? static_cast<int>(sampleRate / pitch) : unvoicedStep;
    if (pitch > 0) {
      const auto from =
          samples.begin() + at - (continues ? std::min(period, pulses.back().period) / 8 : 0);
      const auto to = samples.begin() +
                      std::min<long>(at + (continues ? period / 8 : period), std::ssize(samples));
      at = static_cast<int>(std::max_element(from, to) - samples.begin());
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
  // Two periods are as alike as one, so take the first peak that is nearly the best.
  const double best = std::ranges::max(likeness);
  int period = shortestPeriod;
  while (period < longestPeriod &&
         (likeness[period] < 0.88 * best || likeness[period + 1] > likeness[period])) {
    ++period;
  }
  return best < 0.6 ? 0 : static_cast<double>(sampleRate) / period;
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

Samples withoutCreak(Samples samples) {
  constexpr int creakLength = 3;
  const std::vector<Pulse> pulses = pulsesOf(samples);
  const auto first = std::ranges::find_if(pulses, &Pulse::isVoiced);
  int unvoiced = 0;
  for (auto pulse = first; pulse != pulses.end(); ++pulse) {
    unvoiced = pulse->isVoiced ? 0 : unvoiced + 1;
    if (unvoiced == creakLength) {
      // A creak early on is the low of the tone, which the new pitch covers: only the end goes.
      const auto end = static_cast<std::size_t>((pulse - creakLength + 1)->at);
      samples.resize(end > samples.size() * 2 / 5 ? end : samples.size());
      break;
    }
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
