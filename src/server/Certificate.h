// The server's own TLS certificate, for the loopback address.
#pragma once

#include "platform/base/Bytes.h"

namespace server {

/// Makes a self-signed pair, unless the two files hold one that is good for another month. Throws
/// std::runtime_error when they cannot be written.
void ensureCertificate(const platform::FilePath& certificate, const platform::FilePath& key);

}  // namespace server
