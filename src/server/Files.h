// Serving files from a folder.
#pragma once

#include "server/Http.h"

namespace server {

/// The file at `path` below `folder`, with 304 when the client's copy (`ifNoneMatch`) is current,
/// and 404 for anything that is not a file inside the folder.
HttpResponse serveFile(const platform::FilePath& folder, std::string_view path,
                       std::string_view ifNoneMatch);

}  // namespace server
