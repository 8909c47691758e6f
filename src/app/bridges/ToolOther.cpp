/*
 * Passes each operation to the extension by name through `extension`, so each throws once the tool
 * is disposed.
 */
#include "app/bridges/ToolOther.h"

#include "platform/base/Text.h"

namespace app::bridges {

void ToolOther::AppInstall(const std::string& path) const {
  extension().call("AppInstall", {path});
}

std::string ToolOther::AppVersion(const std::string& applicationId) const {
  return extension().call("AppVersion", {applicationId});
}

std::map<std::string, std::string> ToolOther::AppDeviceInfo() const {
  std::map<std::string, std::string> info;
  // The text `a:1||b` gives `a` the value 1 and `b` an empty value; the empty entry is skipped. A
  // repeated key keeps its last value.
  for (const std::string& entry : split(extension().call("AppDeviceInfo", {}), '|')) {
    if (!entry.empty()) {
      const auto parts = split(entry, ':');
      info[parts[0]] = parts.size() > 1 ? parts[1] : "";
    }
  }
  return info;
}

void ToolOther::AppKill(const std::string& applicationId) const {
  log(extension().call("AppKill", {applicationId}));
}

}  // namespace app::bridges
