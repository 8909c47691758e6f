/*
 * Shares numbered pieces of work between the calling thread and a small pool. All draw the next
 * index from one counter, so a slow piece holds up only its own thread. The caller must outwait
 * the workers, because they use its local variables by reference.
 */
#include "platform/base/Parallel.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>

#include "platform/base/Recent.h"

namespace platform {
namespace {

/// Its threads end after a while without work, so a program at rest has none.
QThreadPool& workers() {
  static QThreadPool* const pool = [] {
    auto* made = new QThreadPool;
    // Leaves a core to the caller: 4 cores give 3 workers, 16 also 3, and a single core still 1.
    made->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 3));
    return made;
  }();
  return *pool;
}

}  // namespace

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work,
                const std::function<void()>& here) {
  std::atomic<std::size_t> next = 0;
  std::exception_ptr failure;
  std::mutex failing;
  const auto keepFirstFailure = [&] {
    const std::scoped_lock lock(failing);
    failure = failure ? failure : std::current_exception();
  };
  const auto takeTurns = [&] {
    for (std::size_t index; (index = next++) < count;) {
      try {
        work(index);
      } catch (...) {
        keepFirstFailure();
      }
    }
  };
  // The workers find the calling thread's caches, which outlive them, as it waits for them below.
  Caches* const caches = Caches::exists() ? &Caches::current() : nullptr;
  QThreadPool& pool = workers();
  const int others = static_cast<int>(std::min<std::size_t>(count, pool.maxThreadCount()));
  std::atomic<int> running = others;
  std::mutex ending;
  std::condition_variable ended;
  for (int worker = 0; worker < others; ++worker) {
    pool.start([&] {
      {
        // Given back before `running` falls, since the caller may return after that.
        const Caches::Lent lent(caches);
        takeTurns();
      }
      // Notifying under the lock keeps the caller from waking and destroying `ended` while it is
      // in use.
      const std::scoped_lock lock(ending);
      if (--running == 0) {
        ended.notify_all();
      }
    });
  }
  if (here) {
    try {
      here();
    } catch (...) {
      // Kept for later: leaving now would destroy variables that the workers still use.
      keepFirstFailure();
    }
  }
  takeTurns();
  std::unique_lock lock(ending);
  ended.wait(lock, [&] { return running == 0; });
  if (failure) {
    std::rethrow_exception(failure);
  }
}

}  // namespace platform
