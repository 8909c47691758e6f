// Reads the instructions out of a profile that callgrind has dumped.
#pragma once

#include <string_view>

namespace bench {

/// The instructions ("Ir") that one dump counts over all of its functions: its `totals:` line, or
/// where it has none its `summary:`. Throws where the dump holds neither, or counts no
/// instructions.
long long callgrindInstructions(std::string_view dump);

}  // namespace bench
