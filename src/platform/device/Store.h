// A named key-value store on the device.
#pragma once

#include <map>

#include "platform/base/Bytes.h"

namespace platform {

/// Changes stay in memory until `flush`; the device also flushes when the application is
/// deactivated or ends. A damaged file reads as an empty store.
class Store {
 public:
  /// `keyFile` holds this installation's key; it is made when the first secret is stored.
  Store(FilePath file, FilePath keyFile);

  /// Empty when there is no such key, or a secret cannot be unsealed.
  std::string get(const std::string& key) const;
  void set(const std::string& key, std::string value);
  /// Stores the value sealed with the installation's key.
  void setSecret(const std::string& key, const std::string& value);
  void clear();
  /// False when the file could not be written; the next flush tries again.
  bool flush();

 private:
  struct Value {
    std::string text;
    bool isSecret = false;
  };

  FilePath _file;
  FilePath _keyFile;
  std::map<std::string, Value> _values;
  bool _changed = false;
};

}  // namespace platform
