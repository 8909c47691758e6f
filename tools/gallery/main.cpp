// mathladder-gallery: runs the tours and writes their pictures.
#include <CLI/CLI.hpp>
#include <iostream>

#include "gallery/Gallery.h"

using namespace gallery;

int main(int argc, char** argv) {
  FilePath folder;
  std::string filter;
  CLI::App command("Writes a picture of every screen of mathladder, and contact sheets");
  command.add_option("dir", folder, "Folder to write")->required();
  command.add_option("filter", filter, "Run only the tours whose name holds this text");
  CLI11_PARSE(command, argc, argv);

  // Made before the first driver and kept until main returns, so it outlives every tour.
  const Toolkit toolkit(Toolkit::Screen::None);
  gallery::Album album(std::filesystem::absolute(folder));
  int failures = 0;
  for (const auto& [name, tour] : Tour::all()) {
    if (!contains(name, filter)) {
      continue;
    }
    std::vector<std::string> problems;
    try {
      // Each tour gets a new driver, so tampering or a screen size set by one does not carry over;
      // only the album is shared.
      Driver driver;
      Visit visit{driver, album, name};
      tour(visit);
      problems = driver.problems();
    } catch (const std::exception& error) {
      // An exception ends this tour alone and becomes its one reported problem. Pictures already
      // taken stay in the album, and the next tour runs.
      problems = {error.what()};
    }
    for (const std::string& problem : problems) {
      std::cerr << name << ": " << problem << '\n';
      ++failures;
    }
  }
  // Needed after the loop, or thumbnails short of a full twelve would never reach a sheet.
  album.finishSheet();
  return failures == 0 ? 0 : 1;
}
