// mathladder-content: runs the recipes and writes the site.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <iostream>
#include <thread>

#include "kit/Site.h"
#include "kit/sound/Reading.h"
#include "platform/base/Settings.h"
#include "platform/device/Runtime.h"

using namespace kit;

namespace {

/// Gives the number of recipes that failed.
int runRecipes(Site& site, const std::vector<std::string>& names) {
  std::atomic<std::size_t> next = 0;
  std::mutex outputMutex;
  std::size_t done = 0;
  int failures = 0;
  const bool isTerminal = isatty(STDERR_FILENO) != 0;
  const auto work = [&] {
    for (std::size_t index = next++; index < names.size(); index = next++) {
      std::string failure;
      try {
        const Random random(std::stoull(md5Hex(names[index]).substr(0, 15), nullptr, 16));
        Recipe::all().at(names[index])(site);
      } catch (const std::exception& error) {
        failure =
            concat(isTerminal ? "\r" : "", "error in ", names[index], ": ", error.what(), '\n');
      }
      const std::scoped_lock lock(outputMutex);
      failures += !failure.empty();
      std::cerr << failure;
      if (++done % 100 == 0 || isTerminal) {
        std::cerr << "content: " << done << '/' << names.size() << (isTerminal ? '\r' : '\n');
      }
    }
  };
  std::vector<std::jthread> workers;
  for (unsigned count = std::max(1U, std::thread::hardware_concurrency()); count > 0; --count) {
    workers.emplace_back(work);
  }
  workers.clear();
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  FilePath siteFolder = Settings::builtSite();
  FilePath cacheFolder = siteFolder.parent_path() / "content-cache";
  std::string only;
  bool listPolyphones = false;
  CLI::App command("Builds the screens, lessons and sounds of mathladder");
  command.add_option("--site", siteFolder, "Folder to write");
  command.add_option("--cache", cacheFolder, "Folder in which encoded sounds are kept");
  command.add_option("--only", only, "Run only the recipes whose name holds this text");
  command.add_flag("--polyphones", listPolyphones,
                   "List how each character with several readings is read");
  CLI11_PARSE(command, argc, argv);

  try {
    const Toolkit toolkit(Toolkit::Screen::None);
    Audio::useCache(cacheFolder);
    std::vector<std::string> names;
    for (const auto& [name, make] : Recipe::all()) {
      if (contains(name, only)) {
        names.push_back(name);
      }
    }
    Site site(siteFolder);
    const int failures = runRecipes(site, names);
    site.finish(only.empty() && failures == 0);
    std::cerr << "content: " << site.fileCount() << " files, " << site.changedCount()
              << " written\n";
    std::cout << (listPolyphones ? polyphonesRead() : "");
    return failures == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "mathladder-content: " << error.what() << '\n';
    return 1;
  }
}
