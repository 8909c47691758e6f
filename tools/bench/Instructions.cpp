/*
 * Supplies the instruction counts that are printed beside the times, from one of several
 * interchangeable sources. Each source is told of the beginning and end of every piece, and asking
 * it for a line hands over the counts gathered so far and starts the next line empty. Two of them
 * work as a pair across two runs: one counts under callgrind and appends each line to a text file,
 * the other reads that file back and checks that its own run measures the same lines in the same
 * order.
 */
#include "bench/Instructions.h"

#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <charconv>
#include <deque>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "bench/CallgrindDump.h"
#include "platform/base/Text.h"

namespace bench {
namespace {

using platform::concat;
using platform::FilePath;

class NoCounts final : public Instructions {
  std::vector<double> line(const std::string&) override { return {}; }
};

/// One counter of user-space instructions on the thread `thread`, counting from now; -1 where
/// the kernel gives none or the thread has gone.
int openCounter(pid_t thread) {
  // The size tells the kernel which layout of the structure it is given. The two exclusions leave
  // out kernel and hypervisor work. In the call below, the first -1 follows the thread onto any
  // processor and the second puts the counter in no group.
  perf_event_attr attributes{};
  attributes.size = sizeof attributes;
  attributes.type = PERF_TYPE_HARDWARE;
  attributes.config = PERF_COUNT_HW_INSTRUCTIONS;
  attributes.exclude_kernel = 1;
  attributes.exclude_hv = 1;
  return static_cast<int>(
      syscall(SYS_perf_event_open, &attributes, thread, -1, -1, PERF_FLAG_FD_CLOEXEC));
}

std::uint64_t valueOf(int counter) {
  std::uint64_t value = 0;
  if (read(counter, &value, sizeof value) != sizeof value) {
    throw std::runtime_error("the processor's instruction counter could not be read");
  }
  return value;
}

// Holds one open counter per thread from `begin` to `end`, with the value each had at the start at
// the same index in `_starts`. The descriptors belong to this object, and the destructor closes
// those left open when a piece throws before its `end`.
class ProcessorCounter final : public Instructions {
 public:
  ~ProcessorCounter() override { close(); }

  void begin() override {
    // The threads are looked up afresh for every piece, as they come and go with the screens'
    // loaders and the server's connections.
    close();
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
      const std::string name = entry.path().filename().string();
      pid_t thread = 0;
      std::from_chars(name.data(), name.data() + name.size(), thread);
      const int counter = openCounter(thread);
      // A thread may finish between the listing and the opening, and is then passed over.
      if (counter >= 0) {
        // Stored before it is read, so that `close` still finds the descriptor if the reading
        // throws.
        _counters.push_back(counter);
        _starts.push_back(valueOf(counter));
      }
    }
  }

  void end() override {
    std::uint64_t instructions = 0;
    for (std::size_t index = 0; index < _counters.size(); ++index) {
      // Only the difference counts, as the counter has been running since it was opened, while
      // those of the other threads were being set up.
      instructions += valueOf(_counters[index]) - _starts[index];
    }
    close();
    _counts.push_back(static_cast<double>(instructions));
  }

  std::vector<double> line(const std::string&) override { return std::exchange(_counts, {}); }

 private:
  void close() {
    for (const int counter : _counters) {
      ::close(counter);
    }
    _counters.clear();
    _starts.clear();
  }

  std::vector<int> _counters;
  std::vector<std::uint64_t> _starts;
  std::vector<double> _counts;
};

// Lets callgrind count and takes each piece's cost from a dump of its own. The dump in `begin` is
// thrown away and serves to zero the costs; the one in `end` holds what the piece has run since.
// Instrumentation goes on at the first piece of a line and off when the line is asked for.
class CallgrindCounter final : public Instructions {
 public:
  CallgrindCounter(FilePath dumps, FilePath records)
      : _dumps(std::move(dumps)), _records(std::move(records)) {}

  void begin() override {
    // Only the lines are instrumented, so that what leads up to them runs at valgrind's plain
    // speed.
    if (!_instrumenting) {
      CALLGRIND_START_INSTRUMENTATION;
      _instrumenting = true;
    }
    // Dumping zeroes the costs of every thread; zeroing them by request would reach this one only.
    dump();
  }

  void end() override { _counts.push_back(static_cast<double>(dump())); }

  std::vector<double> line(const std::string& what) override {
    CALLGRIND_STOP_INSTRUMENTATION;
    _instrumenting = false;
    // Appended, so that the lines of one run follow one another in the order measured. A line is
    // the label, a tab and then a blank before each count, the form that `RecordedCounts` parses.
    std::ofstream records(_records, std::ios::app);
    records << what << '\t';
    for (const double count : _counts) {
      records << ' ' << static_cast<long long>(count);
    }
    records << '\n';
    // Flushing here brings out a failed write while it can still be reported; the destructor would
    // swallow it.
    if (!records.flush()) {
      throw std::runtime_error(concat("could not write ", _records.string()));
    }
    return std::exchange(_counts, {});
  }

 private:
  /// The instructions since the last dump.
  long long dump() {
    CALLGRIND_DUMP_STATS;
    // Callgrind numbers its dumps itself, so this count must rise by one with each request. A dump
    // asked for anywhere else would put the two out of step.
    const FilePath file = concat(_dumps.string(), ".", ++_dumpCount);
    const auto text = platform::readFile(file);
    if (!text) {
      throw std::runtime_error(concat("callgrind wrote no dump into ", file.string()));
    }
    // Every piece makes two dumps, which would otherwise pile up.
    std::filesystem::remove(file);
    return callgrindInstructions(*text);
  }

  FilePath _dumps;
  FilePath _records;
  int _dumpCount = 0;
  bool _instrumenting = false;
  std::vector<double> _counts;
};

// Replays the file in its order. `end` only tallies the pieces of the present run, and `line`
// compares label and tally with the next record, so that counts are never printed beside the times
// of other work.
class RecordedCounts final : public Instructions {
 public:
  explicit RecordedCounts(const FilePath& file) {
    std::ifstream records(file);
    for (std::string record; std::getline(records, record);) {
      // The last tab is the separator, as the counts after it hold none, even if the label does.
      const auto tab = record.rfind('\t');
      if (tab == std::string::npos) {
        throw std::runtime_error(concat("a broken line in ", file.string(), ": ", record));
      }
      Line& line = _lines.emplace_back(Line{record.substr(0, tab), {}});
      const char* next = record.data() + tab + 1;
      const char* const end = record.data() + record.size();
      while (next != end) {
        long long count = 0;
        // Starts behind the blank that `next` points at, which the check below confirms. In " 1200
        // 1180" the first round reads 1200 and leaves `next` at the second blank. A label without
        // counts skips the loop.
        const auto parsed = std::from_chars(next + 1, end, count);
        if (*next != ' ' || parsed.ec != std::errc{}) {
          throw std::runtime_error(concat("a broken line in ", file.string(), ": ", record));
        }
        line.counts.push_back(static_cast<double>(count));
        next = parsed.ptr;
      }
    }
  }

  void end() override { ++_pieces; }

  std::vector<double> line(const std::string& what) override {
    if (_lines.empty() || _lines.front().what != what) {
      throw std::runtime_error(
          concat("the run under callgrind measured ",
                 _lines.empty() ? "no more" : "\"" + _lines.front().what + "\"",
                 " where this run measures \"", what, "\""));
    }
    std::vector<double> counts = std::move(_lines.front().counts);
    _lines.pop_front();
    // Reset before the comparison, so the next line's tally starts from zero.
    const std::ptrdiff_t pieces = std::exchange(_pieces, 0);
    if (std::ssize(counts) != pieces) {
      throw std::runtime_error(concat("the run under callgrind counted ", counts.size(),
                                      " pieces of \"", what, "\" where this run timed ", pieces));
    }
    return counts;
  }

 private:
  struct Line {
    std::string what;
    std::vector<double> counts;
  };
  std::deque<Line> _lines;
  std::ptrdiff_t _pieces = 0;
};

}  // namespace

std::unique_ptr<Instructions> processorCounter() {
  // Opened on the calling thread (0) merely to learn whether the kernel allows it, then closed
  // again.
  const int counter = openCounter(0);
  if (counter < 0) {
    return nullptr;
  }
  ::close(counter);
  return std::make_unique<ProcessorCounter>();
}

std::unique_ptr<Instructions> callgrindCounter(FilePath dumps, FilePath records) {
  if (!RUNNING_ON_VALGRIND) {
    throw std::runtime_error("counting by callgrind, but not running under it");
  }
  return std::make_unique<CallgrindCounter>(std::move(dumps), std::move(records));
}

std::unique_ptr<Instructions> recordedCounts(const FilePath& records) {
  return std::make_unique<RecordedCounts>(records);
}

std::unique_ptr<Instructions> noCounts() {
  return std::make_unique<NoCounts>();
}

}  // namespace bench
