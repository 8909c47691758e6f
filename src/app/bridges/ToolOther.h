// The general operations of the device tools.
#pragma once

#include <map>

#include "app/bridges/ToolBase.h"

namespace app::bridges {

class ToolOther final : public ToolBase {
 public:
  using ToolBase::ToolBase;

  /// Opens the device's installer for the package file.
  void AppInstall(const std::string& path) const;
  std::string AppVersion(const std::string& applicationId) const;
  std::map<std::string, std::string> AppDeviceInfo() const;
  void AppKill(const std::string& applicationId) const;
};

}  // namespace app::bridges
