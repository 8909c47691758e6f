// mathladder-content: runs the recipes and writes the site.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <iostream>
#include <thread>

#include "kit/BuildRun.h"
#include "kit/Site.h"
#include "kit/sound/Figures.h"
#include "kit/sound/Readings.h"
#include "kit/sound/Voice.h"
#include "platform/base/Recent.h"
#include "platform/base/Settings.h"
#include "platform/runtime/Runtime.h"

using namespace kit;

namespace {

/// Gives the number of recipes that failed.
int runRecipes(Site& site, const std::vector<std::string>& names) {
  // Shared by the workers: each next++ hands out an index once, so no recipe runs twice, and a
  // worker stops when its index passes the end.
  std::atomic<std::size_t> next = 0;
  // Guards `done`, `failures` and the error stream. The recipes themselves run outside it, side by
  // side.
  std::mutex outputMutex;
  std::size_t done = 0;
  int failures = 0;
  const bool isTerminal = isatty(STDERR_FILENO) != 0;
  // Both are fetched on the calling thread and lent inside each worker, so that all workers use
  // the same caches and the same run.
  Caches* const caches = &Caches::current();
  BuildRun* const run = &BuildRun::current();
  const auto work = [&] {
    const Caches::Lent lentCaches(caches);
    const BuildRun::Lent lentRun(run);
    for (std::size_t index = next++; index < names.size(); index = next++) {
      std::string failure;
      // An exception that left a thread's function would end the whole program. Caught here, it
      // costs one recipe and the worker goes on to the next.
      try {
        // The seed comes from the recipe's name alone, so it does not depend on which thread takes
        // the recipe or when. Fifteen hex digits are 60 bits, which fit the 64 that std::stoull
        // can return.
        const Random random(std::stoull(md5Hex(names[index]).substr(0, 15), nullptr, 16));
        const Recipe::Entry& recipe = Recipe::all().at(names[index]);
        setRecipeFolder(recipe.folder);
        recipe.make(site);
      } catch (const std::exception& error) {
        failure =
            concat(isTerminal ? "\r" : "", "error in ", names[index], ": ", error.what(), '\n');
      }
      const std::scoped_lock lock(outputMutex);
      failures += !failure.empty();
      std::cerr << failure;
      // A terminal rewrites one line after every recipe. Elsewhere, as in a log, just each
      // hundredth is noted: 250 recipes give lines at 100 and 200.
      if (++done % 100 == 0 || isTerminal) {
        std::cerr << "content: " << done << '/' << names.size() << (isTerminal ? '\r' : '\n');
      }
    }
  };
  std::vector<std::jthread> workers;
  // hardware_concurrency() may give 0 when the number is unknown; one worker must still run.
  for (unsigned count = std::max(1U, std::thread::hardware_concurrency()); count > 0; --count) {
    workers.emplace_back(work);
  }
  // Destroying a std::jthread joins it. This must come before the return, which would otherwise
  // read `failures` while workers still change it.
  workers.clear();
  return failures;
}

/// `count` sentences of six syllables or more, evenly spread over all that are spoken.
std::vector<std::string> spreadSentences(int count) {
  std::vector<std::string> all = sentencesSpoken();
  std::erase_if(all, [](const std::string& sentence) { return syllablesOf(sentence).size() < 6; });
  std::vector<std::string> chosen;
  for (int index = 0; index < count && !all.empty(); ++index) {
    // Multiplying before dividing spreads the picks: 10 sentences and a count of 4 give indices 0,
    // 2, 5 and 7. With fewer sentences than `count` some come again, as 2 sentences give 0, 0, 1
    // and 1.
    chosen.push_back(all[all.size() * index / count]);
  }
  return chosen;
}

}  // namespace

int main(int argc, char** argv) {
  FilePath siteFolder = Settings::builtSite();
  // Worked out before the options are read, so --site alone does not move the cache; that takes
  // --cache.
  FilePath cacheFolder = siteFolder.parent_path() / "content-cache";
  std::string only;
  bool listPolyphones = false;
  bool listReadings = false;
  bool listScreens = false;
  int figureCount = 0;
  CLI::App command("Builds the screens, lessons and sounds of mathladder");
  command.add_option("--site", siteFolder, "Folder to write");
  command.add_option("--cache", cacheFolder, "Folder in which encoded sounds are kept");
  command.add_option("--only", only, "Run only the recipes whose name holds this text");
  command.add_flag("--polyphones", listPolyphones,
                   "List how each character with several readings is read");
  command.add_flag("--readings", listReadings,
                   "List how every sentence is read, writing and saying nothing");
  command.add_flag("--screens", listScreens,
                   "List what the screen shows as each sentence ends, writing and saying nothing");
  command.add_option("--voice-figures", figureCount,
                     "Measure the speech of this many sentences, spread over all, writing nothing");
  // On a bad option or --help this macro prints its message and returns from main.
  CLI11_PARSE(command, argc, argv);

  try {
    const Toolkit toolkit(Toolkit::Screen::None);
    // The run's, lent to each thread that runs recipes: a picture or text that comes again is
    // parsed or laid out once. They go before the toolkit, whose fonts and images they hold.
    const Caches caches;
    // --polyphones is not among these: it leaves the run a writing one and adds its list at the
    // end.
    const bool isDryRun = listReadings || listScreens || figureCount > 0;
    BuildRun run({.soundCache = cacheFolder, .planOnly = isDryRun});
    std::vector<std::string> names;
    for (const auto& [name, recipe] : Recipe::all()) {
      if (contains(name, only)) {
        names.push_back(name);
      }
    }
    if (names.empty()) {
      // A name that matches nothing would otherwise look like a clean run of it.
      std::cerr << "error: no recipe's name holds \"" << only << "\"\n";
      return 1;
    }
    Site site(siteFolder, isDryRun ? Site::Mode::DryRun : Site::Mode::Write);
    int failures = runRecipes(site, names);
    // A sentence that no reader has confirmed does not ship.
    for (const std::string& problem :
         isDryRun ? std::vector<std::string>{} : reviewProblems(only.empty() && failures == 0)) {
      std::cerr << "error: " << problem << '\n';
      // Counted with the failed recipes, so that such a problem also turns the argument of
      // finish() and the exit status.
      ++failures;
    }
    // True only for a run of all recipes in which nothing failed, so neither a partial nor a
    // broken run passes as complete.
    site.finish(only.empty() && failures == 0);
    // One report at most is printed from this chain: the figures come before the readings, and
    // those before the screens.
    if (figureCount > 0) {
      // The recipes above ran as a plan; measuring speech needs it really made, so planning ends
      // here.
      run.options.planOnly = false;
      std::cout << figuresOf(spreadSentences(figureCount));
    } else if (listReadings) {
      std::cout << readingsSpoken();
    } else if (listScreens) {
      std::cout << screensNoted();
    } else {
      std::cerr << "content: " << site.fileCount() << " files, " << site.changedCount()
                << " written\n";
    }
    std::cout << (listPolyphones ? polyphonesRead() : "");
    // The count itself is not returned, since an exit status keeps just its low 8 bits and 256
    // failures would read as success.
    return failures == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "mathladder-content: " << error.what() << '\n';
    return 1;
  }
}
