// Work shared among a few threads beside the calling one, for what the first frame of a screen
// waits on: parsing its pictures and drawing their bitmaps.
#pragma once

#include <cstddef>
#include <functional>

namespace platform {

/// Runs `work(0)` to `work(count - 1)`, each once, on the calling thread and a few others, and
/// returns when all have run; the others have the calling thread's caches meanwhile. `here` runs
/// first on the calling thread, for what only it may do, while the others begin. The first
/// exception thrown is thrown again once all are done. Not to be called from within `work`.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work,
                const std::function<void()>& here = {});

}  // namespace platform
