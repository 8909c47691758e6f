#include "platform/base/Recent.h"

#include <map>

namespace platform {
namespace {

struct Forgetting {
  std::mutex mutex;
  std::map<std::uint64_t, std::function<void()>> forgets;
  std::uint64_t last = 0;
};

Forgetting& forgetting() {
  // Never destroyed: caches that are statics of their own register at any time.
  static auto* state = new Forgetting;
  return *state;
}

}  // namespace

std::uint64_t onForgetRecent(std::function<void()> forget) {
  Forgetting& state = forgetting();
  const std::scoped_lock lock(state.mutex);
  state.forgets.emplace(++state.last, std::move(forget));
  return state.last;
}

void stopForgetting(std::uint64_t registration) {
  Forgetting& state = forgetting();
  const std::scoped_lock lock(state.mutex);
  state.forgets.erase(registration);
}

// Under the lock, so that a cache cannot go while it is being emptied; emptying one takes no other
// cache's lock.
void forgetRecent() {
  Forgetting& state = forgetting();
  const std::scoped_lock lock(state.mutex);
  for (const auto& [registration, forget] : state.forgets) {
    forget();
  }
}

}  // namespace platform
