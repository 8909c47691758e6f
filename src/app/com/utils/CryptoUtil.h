// The digest of request signatures.
#pragma once

#include "facts/Namespaces.h"
#include "platform/base/Bytes.h"

namespace app::com::utils {

struct CryptoUtil {
  /// Lower-case hexadecimal; empty for the empty text.
  static std::string md5(std::string_view text) { return text.empty() ? "" : md5Hex(text); }
};

}  // namespace app::com::utils
