// The benchmark's measurements. Times are real; the application's clock is virtual.
#pragma once

#include "drive/Catalogue.h"
#include "drive/Driver.h"

namespace bench {

using namespace drive;

/// One measurement under way, on a driver of its own.
struct Run {
  /// Times frames of what is on the stage, from moving the clips on to the painted image, and
  /// prints them. `beforeFrame` may play; it is not timed.
  void frames(const std::string& what, int count = 300,
              const std::function<void(int)>& beforeFrame = {});
  /// Times `count` calls and prints them.
  void calls(const std::string& what, int count, const std::function<void(int)>& call);

  Driver& driver;
};

using Measurement = CatalogueEntry<Run>;

}  // namespace bench
