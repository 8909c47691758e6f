// Takes the POST requests off the wire, within their limits, and hands them to the API.
#pragma once

#include <httplib.h>

#include "server/Api.h"

namespace server {

/// No more of a body than this is even read.
inline constexpr std::size_t largestBody = 4 << 20;

/// Answers with 413 for a body that is too large for its path, and with 404 for an unknown path.
void servePost(Api& api, const httplib::Request& request, const httplib::ContentReader& reader,
               httplib::Response& response);

}  // namespace server
