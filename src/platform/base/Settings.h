// What an installation can change without a rebuild. A settings file is a JSON object with any of
// these fields.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/base/Bytes.h"

namespace platform {

/// A settings file that cannot be used: `what` says why in English, `chinese` says it to a parent.
class SettingsError : public std::runtime_error {
 public:
  SettingsError(const std::string& english, std::string chinese)
      : std::runtime_error(english), chinese(std::move(chinese)) {}

  std::string chinese;
};

struct Settings {
  /// The defaults, overridden by the file. Throws SettingsError.
  static Settings read(const FilePath& file);
  /// Where the build has put the content.
  static FilePath builtSite();

  bool namesEveryServer() const;
  /// Gives `address` to every server that has none.
  void useServer(const std::string& address);

  // Base addresses: scheme, host and port, without a closing "/".
  std::string apiServer;
  std::string assetServer;
  std::string versionServer;
  std::string pictureServer;
  std::string openLoginServer;
  std::string shareServer;
  /// A PEM file with one more root certificate to trust.
  std::string trustedCertificate;

  std::string visitorPassword = "123456";
  std::string salt = "mavo";
  /// The byte that protected movie files are masked with.
  std::uint8_t movieMask = 0x5A;
  std::string weChatAppId;
  bool debug = false;
};

}  // namespace platform
