// mathladder-bench: prints frame times, each also in copies of one full frame on this machine.
#include <CLI/CLI.hpp>
#include <iostream>

#include "bench/Bench.h"
#include "platform/base/Text.h"

using namespace bench;

int main(int argc, char** argv) {
  std::string filter;
  CLI::App command("Measures mathladder");
  command.add_option("filter", filter, "Run only the measurements whose name holds this text");
  CLI11_PARSE(command, argc, argv);

  try {
    const Toolkit toolkit(Toolkit::Screen::None);
    for (const auto& [name, measure] : Measurement::all()) {
      if (contains(name, filter)) {
        Driver driver;
        Run run{driver};
        measure(run);
      }
    }
  } catch (const std::exception& error) {
    std::cerr << "mathladder-bench: " << error.what() << '\n';
    return 1;
  }
}
