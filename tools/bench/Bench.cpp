#include "bench/Bench.h"

#include <chrono>
#include <cstdio>

namespace bench {
namespace {

/// Milliseconds, in rising order.
std::vector<double> timesOf(int count, const std::function<void(int)>& before,
                            const std::function<void(int)>& timed) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> times;
  for (int index = 0; index < count; ++index) {
    if (before) {
      before(index);
    }
    const auto start = Clock::now();
    timed(index);
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::ranges::sort(times);
  return times;
}

double percentile(const std::vector<double>& times, int percent) {
  return times[(times.size() - 1) * percent / 100];
}

}  // namespace

void Run::frames(const std::string& what, int count, const std::function<void(int)>& beforeFrame) {
  FrameBuffer buffer;
  buffer.paint(driver.stage());
  const double copy = percentile(timesOf(101, {}, [&](int) { buffer.copyFrame(); }), 50);
  Loop& loop = driver.runtime().loop;
  const auto times = timesOf(count, beforeFrame, [&](int) {
    // From now, because playing may have let the clock run on.
    const Millis next = ((loop.now() + 1) * framesPerSecond + 999) / 1000;
    loop.advanceTo(next * 1000 / framesPerSecond);
    buffer.paint(driver.stage());
  });
  const Size size = driver.stage().size();
  std::printf("%-36s %4.0fx%-4.0f median %6.2f ms (%5.1f copies)  99%% %6.2f ms (%5.1f copies)\n",
              what.c_str(), size.width, size.height, percentile(times, 50),
              percentile(times, 50) / copy, percentile(times, 99), percentile(times, 99) / copy);
}

void Run::calls(const std::string& what, int count, const std::function<void(int)>& call) {
  const auto times = timesOf(count, {}, call);
  std::printf("%-46s median %6.2f ms  95%% %6.2f ms  99%% %6.2f ms\n", what.c_str(),
              percentile(times, 50), percentile(times, 95), percentile(times, 99));
}

}  // namespace bench
