/*
 * Maps an address to a path under the storage folder and keeps the copy there, with its tag in a
 * second file beside it. The path carries the versions from the tree, so a changed version leads
 * to another path and the older copy is no longer found. Storing, looking up and removing share
 * this mapping.
 */
#include "app/core/Cache/Cache.h"

#include <iostream>

#include "platform/base/Keeper.h"
#include "platform/base/Text.h"
#include "platform/device/Device.h"

namespace app::core {
namespace {

/// Such a name cannot be an XML element's.
bool beginsWithNumber(std::string_view name) {
  name.remove_prefix(std::min(name.size(), name.find_first_not_of(" \t\r\n")));
  name.remove_prefix(name.starts_with('+') || name.starts_with('-'));
  return !name.empty() && name[0] >= '0' && name[0] <= '9';
}

FilePath withSuffix(FilePath file, const char* suffix) {
  return file += suffix;
}

}  // namespace

Cache& Cache::Inst() {
  return perRun<Cache>();
}

// Walks the tree one segment at a time and puts the version of each match before the name. With
// `v` 3 on `a` and 7 on `b` inside it, "a/b.png" becomes "3a/7b.png". A segment without a match
// gets no version, nor does anything below it.
std::string Cache::UrlToLocal(std::string_view address) const {
  constexpr std::size_t insideTheHost = 12;
  const auto slash = address.find('/', insideTheHost);
  if ((contains(address, "http:") || contains(address, "https:")) &&
      slash != std::string_view::npos) {
    address.remove_prefix(slash + 1);
  }
  std::vector<XmlNode> level;
  if (_verXml) {
    level.push_back(_verXml->document_element());
  }
  std::string local;
  for (const std::string& segment : split(address, '/')) {
    const std::size_t dot = std::min(segment.size(), segment.find('.'));
    const std::string name = (beginsWithNumber(segment) ? "FN" : "") + segment.substr(0, dot);
    std::vector<XmlNode> found;
    local += '/';
    for (const XmlNode parent : level) {
      for (const XmlNode element : parent.children(name.c_str())) {
        local += found.emplace_back(element).attribute("v").value();
      }
    }
    local += name + segment.substr(dot);
    level = std::move(found);
  }
  const FilePath path = local.substr(1);
  // Tested on the finished path, because the versions from the tree are part of it as well as the
  // address.
  const bool leadsOut =
      path.is_absolute() || std::find(path.begin(), path.end(), "..") != path.end();
  return leadsOut ? "" : path.string();
}

FilePath Cache::getLocalFullPath(std::string_view address) const {
  const std::string local = UrlToLocal(address);
  // An empty result must stay empty; joined to the folder it would name the storage folder itself.
  return local.empty() ? FilePath() : Device::current().storageFolder() / local;
}

bool Cache::exists(std::string_view address) const {
  std::error_code ignored;
  return std::filesystem::is_regular_file(getLocalFullPath(address), ignored);
}

bool Cache::addFileCache(std::string_view address, std::string_view bytes,
                         std::string_view tag) const {
  const FilePath file = getLocalFullPath(address);
  const bool stored = !file.empty() && !exists(address) && writeFile(file, bytes) &&
                      writeFile(withSuffix(file, ".tag"), tag);
  if (DEBUG) {
    std::clog << (stored ? "cached " : "could not cache ") << file << '\n';
  }
  return stored;
}

std::string Cache::tagOf(std::string_view address) const {
  return exists(address) ? readFile(withSuffix(getLocalFullPath(address), ".tag")).value_or("")
                         : "";
}

void Cache::remove(std::string_view address) const {
  if (exists(address)) {
    std::error_code ignored;
    // The tag goes first: if only this step succeeds, the copy is left with an unknown tag, not a
    // tag without its copy.
    std::filesystem::remove(withSuffix(getLocalFullPath(address), ".tag"), ignored);
    std::filesystem::remove(getLocalFullPath(address), ignored);
  }
}

}  // namespace app::core
