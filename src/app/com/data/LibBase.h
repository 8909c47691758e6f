// The addresses of UI packages and shared files.
#pragma once

#include "app/com/conf/GlobalConfig.h"

namespace app::com::data {

struct LibBase {
  static std::string getUIPath(const std::string& fileName) {
    return GlobalConfig().LibRemotePage + "/lib/qb/" + fileName;
  }
};

}  // namespace app::com::data
