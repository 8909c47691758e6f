/*
 * Times pieces of work one by one and prints percentiles of them on one line. A single loop serves
 * both kinds of measurement: it runs the untimed preparation, begins the instruction count, reads
 * the clock around the piece and ends the count. After the last piece the counter hands over its
 * counts under the line's label. Times and counts are then sorted separately, so a time and a
 * count printed side by side need not come from the same piece.
 */
#include "bench/Bench.h"

#include <chrono>
#include <cstdio>

namespace bench {
namespace {

/// Milliseconds, in the order taken; the instructions of the same pieces go to `instructions`.
std::vector<double> timesOf(Instructions* instructions, int count,
                            const std::function<void(int)>& before,
                            const std::function<void(int)>& timed) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> times;
  for (int index = 0; index < count; ++index) {
    if (before) {
      before(index);
    }
    if (instructions) {
      instructions->begin();
    }
    const auto start = Clock::now();
    timed(index);
    const auto end = Clock::now();
    if (instructions) {
      instructions->end();
    }
    times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  return times;
}

// Picks by rank, rounding down and without interpolating: of 300 values, 50 gives index 299 * 50 /
// 100 = 149 and 99 gives index 296. There must be at least one value, already in rising order.
template <class Values>
double at(const Values& sorted, int percent) {
  return sorted[(sorted.size() - 1) * percent / 100];
}

}  // namespace

Figures::Figures(std::vector<double> times, std::vector<double> instructions)
    : times(std::move(times)), counts(std::move(instructions)) {
  // Without `this` the name would mean the parameter, which has been moved from.
  std::ranges::sort(this->times);
  std::ranges::sort(counts);
}

double Figures::time(int percent) const {
  return at(times, percent);
}

double Figures::count(int percent) const {
  return at(counts, percent);
}

std::string Figures::instructions(int percent) const {
  return counts.empty() ? "" : " / " + instructionsText(count(percent)) + " instr.";
}

std::string instructionsText(double instructions) {
  const char* unit = "";
  for (const char* larger : {"k", "M", "G"}) {
    // Below 999.95 the four digits stay four after rounding.
    if (instructions < 999.95) {
      break;
    }
    instructions /= 1000;
    unit = larger;
  }
  char text[32];
  // The # keeps trailing zeros, so 3,124,000 comes out as 3.124 M and 12 as 12.00.
  std::snprintf(text, sizeof text, "%#5.4g %s", instructions, unit);
  return text;
}

void Run::frames(const std::string& what, int count, const std::function<void(int)>& beforeFrame) {
  FrameBuffer buffer;
  buffer.paint(driver.stage());
  // The median copy is the unit for the "copies" figures. It is timed without the counter, as
  // `line` would otherwise return these 101 pieces along with the frames.
  const double copy =
      Figures(timesOf(nullptr, 101, {}, [&](int) { buffer.copyFrame(); }), {}).time(50);
  Loop& loop = driver.runtime().loop;
  auto times = timesOf(&instructions, count, beforeFrame, [&](int) {
    // From now, because playing may have let the clock run on.
    const Millis next = ((loop.now() + 1) * framesPerSecond + 999) / 1000;
    // Goes to the first frame boundary after now. At 30 frames a second and a clock of 100, `next`
    // is 4029 / 1000 = 4 and the loop advances to 133.
    loop.advanceTo(next * 1000 / framesPerSecond);
    buffer.paint(driver.stage());
  });
  const Figures figures(std::move(times), instructions.line(what));
  const Size size = driver.stage().size();
  std::printf(
      "%-36s %4.0fx%-4.0f median %6.2f ms (%5.1f copies)%s  99%% %6.2f ms (%5.1f copies)%s\n",
      what.c_str(), size.width, size.height, figures.time(50), figures.time(50) / copy,
      figures.instructions(50).c_str(), figures.time(99), figures.time(99) / copy,
      figures.instructions(99).c_str());
}

void Run::calls(const std::string& what, int count, const std::function<void(int)>& call) {
  auto times = timesOf(&instructions, count, {}, call);
  const Figures figures(std::move(times), instructions.line(what));
  std::printf("%-46s median %6.2f ms%s  95%% %6.2f ms%s  99%% %6.2f ms%s\n", what.c_str(),
              figures.time(50), figures.instructions(50).c_str(), figures.time(95),
              figures.instructions(95).c_str(), figures.time(99), figures.instructions(99).c_str());
}

}  // namespace bench
