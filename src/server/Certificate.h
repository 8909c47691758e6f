// The server's own TLS certificate, for the loopback address.
#pragma once

#include "platform/base/Bytes.h"

namespace server {

/// Makes a self-signed pair where neither file exists, or where the two hold a pair that expires
/// within a month. Throws std::runtime_error, naming the file, when one is missing, damaged or not
/// of the other, and when they cannot be written.
void ensureCertificate(const platform::FilePath& certificate, const platform::FilePath& key);

}  // namespace server
