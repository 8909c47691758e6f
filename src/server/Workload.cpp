#include "server/Workload.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <set>

namespace server {
namespace {

/// Turns handed out first to those who have had fewest lately, and among them by the order
/// asked: one client that hashes without pause does not make the next child wait behind it.
class Turns {
 public:
  explicit Turns(int count) : _free(count) {}

  void take(const std::string& who) {
    std::unique_lock lock(_mutex);
    const auto now = Clock::now();
    const std::pair place{lately(who, now), _issued++};
    _waiting.insert(place);
    _changed.wait(lock, [&] { return _free > 0 && *_waiting.begin() == place; });
    _waiting.erase(_waiting.begin());
    --_free;
    _recent[who].push_back(now);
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
  using Clock = std::chrono::steady_clock;
  static constexpr auto memory = std::chrono::seconds(2);
  static constexpr std::size_t keysBeforeSweep = 4096;

  /// How many turns `who` has taken within the memory.
  int lately(const std::string& who, Clock::time_point now) {
    if (_recent.size() >= keysBeforeSweep) {
      std::erase_if(_recent, [&](const auto& entry) { return now - entry.second.back() > memory; });
    }
    auto& turns = _recent[who];
    while (!turns.empty() && now - turns.front() > memory) {
      turns.pop_front();
    }
    return static_cast<int>(turns.size());
  }

  std::mutex _mutex;
  std::condition_variable _changed;
  int _free;
  std::uint64_t _issued = 0;
  std::set<std::pair<int, std::uint64_t>> _waiting;
  std::map<std::string, std::deque<Clock::time_point>> _recent;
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

void runHeavy(const std::function<void()>& work, const std::string& who) {
  // One processor is left to the connections' thread and the light calls, which a child waits
  // for as well.
  static Turns turns(std::max(1, processorCount() - 1));
  turns.take(who);
  struct Giver {
    Giver() = default;
    Giver(const Giver&) = delete;
    ~Giver() { turns.give(); }
  } const giver;
  work();
}

}  // namespace server
