// A multipart form. The HTTP library's own reader refuses the application's, which begins with a
// line break and ends without one, as RFC 2046 allows.
#pragma once

#include <map>

#include "platform/base/Bytes.h"

namespace server {

/// The content of each part, by its name.
using Form = std::map<std::string, platform::Bytes>;

/// Empty when the body is no complete form.
Form parseForm(std::string_view contentType, std::string_view body);

}  // namespace server
