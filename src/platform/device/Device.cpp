/*
 * Sets up the device's folders, hands out named stores and passes on changes of the keep-awake
 * state. Stores are created on first request and stay with the device until it is destroyed.
 */
#include "platform/device/Device.h"

#include <QStandardPaths>
#include <iostream>
#include <utility>

namespace platform {

Folders Folders::standard() {
  const auto folder = [](QStandardPaths::StandardLocation kind) {
    return FilePath(QStandardPaths::writableLocation(kind).toStdString()) / "mathladder";
  };
  return {folder(QStandardPaths::GenericDataLocation) / "storage",
          folder(QStandardPaths::GenericCacheLocation)};
}

Device::Device(Folders folders) : _folders(std::move(folders)) {
  std::filesystem::create_directories(_folders.storage);
  std::filesystem::create_directories(_folders.cache);
  // Downloads, cache copies and stores are written through temporary files.
  sweepPartialFiles(_folders.storage);
  sweepPartialFiles(_folders.cache);
}

Store& Device::store(const std::string& name) {
  const FilePath folder = _folders.storage / "stores";
  // try_emplace builds a store only for a new name; asking again returns the same one. All stores
  // are given the same "key" path beside their JSON files.
  return _stores.try_emplace(name, folder / (name + ".json"), folder / "key").first->second;
}

void Device::flushStores() {
  for (auto& [name, store] : _stores) {
    // A store that cannot be saved is reported, and the others still get their turn.
    if (!store.flush()) {
      std::cerr << "mathladder: cannot save \"" << name << "\" in " << _folders.storage << '\n';
    }
  }
}

void Device::setKeepsAwake(bool keepAwake) {
  // The handler hears only of real changes, so repeating a value does nothing. The state is
  // recorded even while no handler is set.
  if (std::exchange(_keepsAwake, keepAwake) != keepAwake && onKeepAwake) {
    onKeepAwake(keepAwake);
  }
}

}  // namespace platform
