// The POST requests, within their limits, for the API.
#pragma once

#include "server/Api.h"
#include "server/Http.h"

namespace server {

/// How long a body the path takes.
std::size_t bodyLimitOf(std::string_view path);

/// Answers with 404 for an unknown path.
HttpResponse servePost(Api& api, const HttpRequest& request);

}  // namespace server
