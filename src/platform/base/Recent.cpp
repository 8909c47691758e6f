#include "platform/base/Recent.h"

#include <vector>

namespace platform {
namespace {

struct Forgetting {
  std::mutex mutex;
  std::vector<std::function<void()>> forgets;
};

Forgetting& forgetting() {
  // Never destroyed: caches that are statics of their own register at any time.
  static auto* state = new Forgetting;
  return *state;
}

}  // namespace

void onForgetRecent(std::function<void()> forget) {
  const std::scoped_lock lock(forgetting().mutex);
  forgetting().forgets.push_back(std::move(forget));
}

void forgetRecent() {
  std::vector<std::function<void()>> forgets;
  {
    const std::scoped_lock lock(forgetting().mutex);
    forgets = forgetting().forgets;
  }
  for (const auto& forget : forgets) {
    forget();
  }
}

}  // namespace platform
