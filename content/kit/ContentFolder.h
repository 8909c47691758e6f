// What every part of the kit shares.
#pragma once

#include <stdexcept>

#include "platform/base/Bytes.h"
#include "platform/base/Geometry.h"
#include "platform/base/Text.h"

namespace kit {

using namespace platform;

/// The content is wrong. The content program names the file and stops the build.
class BuildError : public std::runtime_error {
 public:
  template <class... Parts>
  explicit BuildError(const Parts&... parts) : std::runtime_error(concat(parts...)) {}
};

/// The folder content/, with its npm packages and recordings.
FilePath contentFolder();

}  // namespace kit
