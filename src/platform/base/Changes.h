// A count of the changes to what shows, kept below the display so that the loop can tell a frame
// in which nothing would change from one that is needed.
#pragma once

#include <cstdint>

namespace platform::display {

/// Counts the changes to anything that shows, so that a painter can tell a frame that differs in
/// nothing without looking at every object.
inline thread_local std::uint64_t changes = 0;
inline void noteChange() {
  ++changes;
}

}  // namespace platform::display
