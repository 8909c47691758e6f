// How many threads the server runs, and the turns of its heavy work: a password hash or a photo's
// decoding takes a processor for milliseconds, so no more of them run at once than there are
// processors but one, while light calls go on beside them on threads of their own.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace server {

/// The processors that this process may run on.
int processorCount();

/// For the calls: enough that light ones find a thread while each processor hashes.
int workerCount();

/// Runs `work` once one of the processors is free for it: first for whoever (a client's address)
/// has had fewest turns in the last seconds, and among them first come first served.
void runHeavy(const std::function<void()>& work, const std::string& who);

}  // namespace server
