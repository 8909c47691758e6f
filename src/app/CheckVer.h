// The version check and the self-update: `launch<CheckVer>()->GetVerSion()`. It ends by itself.
#pragma once

#include <string>

#include "facts/Namespaces.h"
#include "facts/Version.h"
#include "platform/base/Owner.h"

namespace app {

namespace core {
class Loader;
}

class CheckVer final : public Owner {
 public:
  /// The application's own version.
  static constexpr const char* VerSion = applicationVersion;

  CheckVer();
  /// Offers a newer version, or demands it when this one is below the server's minimum.
  void GetVerSion();

 private:
  void onVersionFile();
  void download();
  void install();
  void giveUp(const std::string& message);

  Ptr<core::Loader> _loader;
  std::string _version;
  std::string _url;
};

}  // namespace app
