// The instructions that each timed piece of work runs: unlike its time, a figure that does not
// depend on what else the machine is doing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Bytes.h"

namespace bench {

/// Counts the instructions of pieces of work and gives them out a line of figures at a time.
class Instructions {
 public:
  virtual ~Instructions() = default;
  /// Around each timed piece, outside its timing.
  virtual void begin() {}
  virtual void end() {}
  /// The counts of the pieces since the last line, one to a piece, for the line of figures
  /// `what`; empty where nothing is counted.
  virtual std::vector<double> line(const std::string& what) = 0;
};

/// The kernel's counter of user-space instructions, read in every thread of this process, as the
/// local server answers in threads of its own. Null where the kernel gives no such counter.
std::unique_ptr<Instructions> processorCounter();

/// In a process under callgrind started with `--instr-atstart=no` and
/// `--callgrind-out-file=<dumps>`, which dumps to that name and a number. Each line's counts also
/// go into `records`, for a run at full speed to print beside its times.
std::unique_ptr<Instructions> callgrindCounter(platform::FilePath dumps,
                                               platform::FilePath records);

/// What a run under callgrind wrote into `records`, given out line by line. The run that reads them
/// must measure the same lines, of as many pieces each.
std::unique_ptr<Instructions> recordedCounts(const platform::FilePath& records);

/// Counts nothing.
std::unique_ptr<Instructions> noCounts();

}  // namespace bench
