// The gallery: pictures of every screen and scene as the application shows them.
#pragma once

#include "drive/Catalogue.h"
#include "drive/Driver.h"
#include "platform/base/Text.h"

namespace gallery {

using namespace drive;

/// Writes pictures, and contact sheets of twelve of them.
class Album {
 public:
  explicit Album(FilePath folder) : _folder(std::move(folder)) {}
  void add(const std::string& name, const Picture& picture);
  /// Writes the last sheet, if it is not full.
  void finishSheet();

 private:
  FilePath _folder;
  std::vector<std::pair<std::string, Ptr<const Picture>>> _thumbnails;
  int _sheets = 0;
};

/// One walk through the application, on a driver of its own.
struct Visit {
  /// Takes the picture "<tour>-<name>.png".
  void shot(const std::string& name) { album.add(tour + "-" + name, *driver.picture()); }

  Driver& driver;
  Album& album;
  std::string tour;
};

using Tour = CatalogueEntry<Visit>;

}  // namespace gallery
