// The random source. A seed gives the same draws on every machine.
#pragma once

#include <cstdint>
#include <random>

#include "platform/base/Current.h"

namespace platform {

/// The newest one on a thread is that thread's source, so a recipe or a test can seed its own.
class Random : public Current<Random> {
 public:
  explicit Random(std::uint64_t seed) : _engine(seed) {}

  /// Uniform in [0, 1).
  double fraction() { return static_cast<double>(_engine() >> 11) * 0x1p-53; }
  /// Uniform, both ends included.
  int between(int low, int high) { return low + static_cast<int>(fraction() * (high - low + 1)); }

 private:
  std::mt19937_64 _engine;
};

inline double randomFraction() {
  return Random::current().fraction();
}

}  // namespace platform
