// The debug trace.
#pragma once

#include <iostream>

#include "app/com/conf/GlobalConfig.h"

namespace app::com::utils {

struct Log {
  /// A banner that says whose reply has just been read.
  static void print(std::string_view label) {
    if (GlobalConfig().IsDebug) {
      const std::string dashes(34, '-');
      std::clog << dashes << ">服务器返回的" << label << "信息☟☟☟<" << dashes << '\n';
    }
  }
};

}  // namespace app::com::utils
