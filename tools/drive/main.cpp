// mathladder-drive: reads one command a line and answers each with one line of JSON.
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/Commands.h"

int main(int argc, char** argv) {
  drive::Options options;
  std::vector<int> size{1280, 800};
  CLI::App command("Plays mathladder off screen; docs/driver.md lists the commands");
  command.add_option("--data", options.dataFolder, "Keep the data under this folder");
  command.add_option("--seed", options.seed, "Seed of the random source");
  command.add_option("--size", size, "The stage, as WxH")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(1, 8192));
  CLI11_PARSE(command, argc, argv);
  // Copied only after parsing; the option demands exactly two numbers, so 1920x1080 fills both
  // places.
  options.size = {size[0], size[1]};

  try {
    // Built before the driver and so destroyed after it. Both stand inside the try, so a failing
    // start also ends with a message and status 1.
    const platform::Toolkit toolkit(platform::Toolkit::Screen::None);
    drive::Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
      // endl flushes, so a caller on a pipe has its answer before it sends the next command.
      std::cout << platform::writeJson(drive::runCommand(driver, line)) << std::endl;
    }
  } catch (const std::exception& error) {
    std::cerr << "mathladder-drive: " << error.what() << '\n';
    return 1;
  }
}
