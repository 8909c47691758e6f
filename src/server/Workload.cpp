#include "server/Workload.h"

#include <sched.h>

#include <algorithm>

namespace server {
namespace {

/// Turns handed out by number, so that nobody waits behind those who came later.
class Turns {
 public:
  explicit Turns(int count) : _free(count) {}

  void take() {
    std::unique_lock lock(_mutex);
    const std::uint64_t ticket = _issued++;
    _changed.wait(lock, [&] { return ticket == _served && _free > 0; });
    ++_served;
    --_free;
    _changed.notify_all();
  }

  void give() {
    {
      const std::scoped_lock lock(_mutex);
      ++_free;
    }
    _changed.notify_all();
  }

 private:
  std::mutex _mutex;
  std::condition_variable _changed;
  int _free;
  std::uint64_t _issued = 0;
  std::uint64_t _served = 0;
};

}  // namespace

int processorCount() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) {
    return 1;
  }
  return std::max(1, CPU_COUNT(&set));
}

int workerCount() {
  constexpr int fewest = 8;
  return std::max(fewest, 4 * processorCount());
}

void runHeavy(const std::function<void()>& work) {
  static Turns turns(processorCount());
  turns.take();
  struct Giver {
    Giver() = default;
    Giver(const Giver&) = delete;
    ~Giver() { turns.give(); }
  } const giver;
  work();
}

}  // namespace server
