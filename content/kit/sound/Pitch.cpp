#include "kit/sound/Pitch.h"

#include <numbers>

namespace kit {
namespace {

constexpr int shortestPeriod = sampleRate / 260;
constexpr int longestPeriod = sampleRate / 75;
constexpr int unvoicedStep = sampleRate / 200;

struct Pulse {
  int at;
  int period;
  bool isVoiced;
};

float sampleAt(const Samples& samples, long index) {
  return index >= 0 && index < std::ssize(samples) ? samples[index] : 0;
}

/// One mark on the peak of each period; evenly spaced where there is no pitch.
std::vector<Pulse> pulsesOf(const Samples& samples) {
  std::vector<Pulse> pulses;
  for (int at = 0; at < std::ssize(samples); at += pulses.back().period) {
    const double pitch = pitchAt(samples, at);
    const int period = pitch > 0 ? static_cast<int>(sampleRate / pitch) : unvoicedStep;
    if (pitch > 0) {
      const bool continues = !pulses.empty() && pulses.back().isVoiced;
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

double pitchAt(const Samples& samples, std::size_t centre) {
  constexpr int window = longestPeriod;
  std::vector<double> likeness(longestPeriod + 1);
  for (int period = shortestPeriod; period <= longestPeriod; ++period) {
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
  // Two periods are as alike as one, so take the first peak that is nearly the best.
  const double best = std::ranges::max(likeness);
  int period = shortestPeriod;
  while (period < longestPeriod &&
         (likeness[period] < 0.88 * best || likeness[period + 1] > likeness[period])) {
    ++period;
  }
  return best < 0.6 ? 0 : static_cast<double>(sampleRate) / period;
}

Samples repitched(const Samples& samples, const std::vector<double>& contour) {
  const std::vector<Pulse> pulses = pulsesOf(samples);
  const auto firstVoiced = std::ranges::find_if(pulses, &Pulse::isVoiced);
  const double start = firstVoiced == pulses.end() ? 0 : firstVoiced->at;
  Samples result(samples.size());
  for (long at = 0; at < std::ssize(result);) {
    const Pulse& pulse =
        *std::ranges::min_element(pulses, {}, [at](const Pulse& p) { return std::abs(p.at - at); });
    const long source = pulse.isVoiced ? pulse.at : at;
    for (long offset = std::max<long>(-pulse.period, -at);
         offset < pulse.period && at + offset < std::ssize(result); ++offset) {
      const double weight = 0.5 + 0.5 * std::cos(std::numbers::pi * offset / pulse.period);
      result[at + offset] += static_cast<float>(weight * sampleAt(samples, source + offset));
    }
    const double along =
        std::clamp((at - start) / (result.size() - start), 0.0, 0.999) * (contour.size() - 1);
    const auto point = static_cast<std::size_t>(along);
    const double pitch = std::lerp(contour[point], contour[point + 1], along - point);
    at += pulse.isVoiced ? std::lround(sampleRate / pitch) : pulse.period;
  }
  return result;
}

}  // namespace kit
