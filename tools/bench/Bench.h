// The benchmark's measurements. Times are real; the application's clock is virtual.
#pragma once

#include "bench/Instructions.h"
#include "drive/Catalogue.h"
#include "drive/Driver.h"

namespace bench {

using namespace drive;

/// The figures of one line: times in milliseconds and, where they were counted, the
/// instructions of the same pieces, each in rising order.
struct Figures {
  Figures(std::vector<double> times, std::vector<double> instructions);
  double time(int percent) const;
  double count(int percent) const;
  /// Such as " / 3.124 M instr.": the instructions at `percent`, or nothing where none were
  /// counted.
  std::string instructions(int percent) const;

  std::vector<double> times;
  std::vector<double> counts;
};

/// A number of instructions in four digits, with k, M or G.
std::string instructionsText(double instructions);

/// One measurement under way, on a driver of its own.
struct Run {
  /// Times frames of what is on the stage, from moving the clips on to the painted image, and
  /// prints them. `beforeFrame` may play; it is not timed.
  void frames(const std::string& what, int count = 300,
              const std::function<void(int)>& beforeFrame = {});
  /// Times `count` calls and prints them.
  void calls(const std::string& what, int count, const std::function<void(int)>& call);

  Driver& driver;
  /// Counts the instructions of every timed piece, where the run counts them.
  Instructions& instructions;
};

using Measurement = CatalogueEntry<Run>;

}  // namespace bench
