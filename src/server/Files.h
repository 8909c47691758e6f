// Serving files from a folder.
#pragma once

#include <httplib.h>

#include "platform/base/Bytes.h"

namespace server {

/// Answers with the file at `path` below `folder`, with 304 when the client's copy is current, and
/// with 404 for anything that is not a file inside the folder.
void serveFile(const platform::FilePath& folder, std::string_view path,
               const httplib::Request& request, httplib::Response& response);

}  // namespace server
