// The device's folders, stores and services.
#pragma once

#include "platform/base/Current.h"
#include "platform/device/Services.h"
#include "platform/device/Store.h"

namespace platform {

// `storage` holds the stores and `cache` the cached copies; a Device creates both folders if
// needed.
struct Folders {
  /// The user's standard folders for this application.
  static Folders standard();
  static Folders under(const FilePath& folder) { return {folder / "storage", folder / "cache"}; }

  FilePath storage;
  FilePath cache;
};

class Device : public Current<Device> {
 public:
  /// Makes the folders; throws std::runtime_error when it cannot.
  explicit Device(Folders folders);
  // Runs before the members are destroyed, so the stores and their folder still exist for this
  // last save.
  ~Device() { flushStores(); }

  const FilePath& storageFolder() const { return _folders.storage; }
  const FilePath& cacheFolder() const { return _folders.cache; }
  Store& store(const std::string& name);
  void flushStores();

  bool keepsAwake() const { return _keepsAwake; }
  void setKeepsAwake(bool keepAwake);
  std::function<void(bool)> onKeepAwake;

  // The services start as plain base objects, so these pointers are not null before a platform
  // puts its own in place.
  std::unique_ptr<Album> album = std::make_unique<Album>();
  std::unique_ptr<Printer> printer = std::make_unique<Printer>();
  std::unique_ptr<WeChat> weChat = std::make_unique<WeChat>();
  std::unique_ptr<Installer> installer = std::make_unique<Installer>();

 private:
  Folders _folders;
  // A map keeps its elements in place as it grows, so references returned by store() remain valid
  // when further stores are added.
  std::map<std::string, Store> _stores;
  bool _keepsAwake = false;
};

}  // namespace platform
