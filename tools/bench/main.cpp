// mathladder-bench: prints frame times, each also in copies of one full frame on this machine, and
// beside each time the instructions of the same pieces of work.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <CLI/CLI.hpp>
#include <cstring>
#include <iostream>

#include "bench/Bench.h"
#include "platform/base/Text.h"

using namespace bench;

namespace {

/// Runs the measurement `name` again under callgrind, which counts its instructions into
/// `folder`/counts. Its output is left out: its times are those of a machine simulated some fifty
/// times slower.
void countUnderCallgrind(const std::string& name, const FilePath& folder) {
  // Resolved here, in this process: in the child, /proc/self would name the child itself.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  // Counting is off when the child starts, which leaves its start-up out until the program turns
  // counting on. The dump's name must agree with the one that main gives to callgrindCounter.
  std::vector<std::string> arguments{"valgrind",
                                     "--quiet",
                                     "--tool=callgrind",
                                     "--instr-atstart=no",
                                     "--callgrind-out-file=" + (folder / "dump").string(),
                                     self,
                                     "--count-into",
                                     folder.string(),
                                     name};
  // These pointers lead into the strings of `arguments`, which must stay unchanged until the child
  // has been started.
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  // The list has to end in a null pointer, hence the one extra place reserved above.
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Only standard output is discarded; what the child writes to standard error still appears.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  // Looks for valgrind along PATH. The error number is the return value, not errno, so that is
  // what strerror gets below.
  const int error = posix_spawnp(&child, "valgrind", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    throw std::runtime_error(
        concat("could not start valgrind (Debian package valgrind), which "
               "counts the instructions where the kernel does not: ",
               std::strerror(error)));
  }
  int status = 0;
  // A signal can interrupt the wait before the child has ended; only then is it repeated.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // An end by a signal counts as a failure just as a nonzero exit code does, since the counts may
  // then be incomplete.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(
        concat("counting the instructions of ", name, " under callgrind failed"));
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string filter;
  bool instructions = false;
  std::string countInto;
  CLI::App command("Measures mathladder");
  command.add_option("filter", filter, "Run only the measurements whose name holds this text");
  command.add_flag("--instructions", instructions,
                   "Where the kernel gives no instruction counter, count the instructions under "
                   "callgrind, in a run of each measurement before its timed one that takes some "
                   "fifty times as long");
  // The run under callgrind: exactly the measurement named by the filter.
  command.add_option("--count-into", countInto)->group("");
  CLI11_PARSE(command, argc, argv);

  try {
    const Toolkit toolkit(Toolkit::Screen::None);
    if (!countInto.empty()) {
      // The child's branch: it runs one measurement and returns before the headings and the loop
      // below, so it does not start a further callgrind.
      const auto counter =
          callgrindCounter(FilePath(countInto) / "dump", FilePath(countInto) / "counts");
      Driver driver;
      Run run{driver, *counter};
      // Here the filter must be the full name. An unknown one makes at() throw, which ends the
      // child with 1, and countUnderCallgrind in the parent reports that.
      Measurement::all().at(filter)(run);
      return 0;
    }
    // Serves only to find out whether the kernel gives a counter; a measurement that runs gets a
    // new one in the loop.
    std::unique_ptr<Instructions> processor = processorCounter();
    if (processor) {
      std::printf("instructions: user space, all threads, by the processor's counter\n");
    } else if (instructions) {
      std::printf(
          "instructions: user space, all threads, counted under callgrind in a run of "
          "each measurement of its own that repeats every piece; times from this run\n");
    } else {
      std::printf(
          "instructions: not counted, as the kernel gives no counter of them; "
          "--instructions counts them under callgrind\n");
    }
    // Shows the heading at once even when the output goes to a pipe, as the first measurement may
    // take long.
    std::fflush(stdout);
    for (const auto& [name, measure] : Measurement::all()) {
      if (contains(name, filter)) {
        std::unique_ptr<Instructions> counts;
        // Declared outside the branch so that the folder lasts until the measurement has ended.
        std::optional<TemporaryFolder> folder;
        if (processor) {
          counts = processorCounter();
        } else if (instructions) {
          folder.emplace();
          // Waits for the child to end, so the simulated run does not compete with the timed one
          // for the machine.
          countUnderCallgrind(name, folder->path());
          counts = recordedCounts(folder->path() / "counts");
        } else {
          counts = noCounts();
        }
        // A new driver for each measurement brings its own server and application, so that no
        // screen or login carries over from the one before.
        Driver driver;
        Run run{driver, *counts};
        measure(run);
        std::fflush(stdout);
      }
    }
  } catch (const std::exception& error) {
    std::cerr << "mathladder-bench: " << error.what() << '\n';
    return 1;
  }
}
