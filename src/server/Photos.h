// The folder of profile photos. Each upload gets a new name that cannot be guessed.
#pragma once

#include <set>

#include "platform/base/Bytes.h"

namespace server {

class Photos {
 public:
  /// Where the folder is served.
  static constexpr std::string_view pathPrefix = "/photos/";
  static constexpr std::size_t largestFile = 1 << 20;

  explicit Photos(platform::FilePath folder) : _folder(std::move(folder)) {}

  const platform::FilePath& folder() const { return _folder; }
  /// Gives the new file's name once it is on disk. Refuses what does not decode cleanly as a JPEG,
  /// one without pixels, and too large a one. What is stored is the picture encoded anew. `who`
  /// asks, for the turns of heavy work.
  std::string add(std::string_view upload, const std::string& who);
  void remove(const std::string& name);
  /// Removes every other file.
  void keepOnly(const std::set<std::string>& names);

 private:
  platform::FilePath _folder;
};

}  // namespace server
