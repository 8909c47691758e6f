#include "server/Posts.h"

namespace server {
namespace {

using namespace platform;

constexpr std::string_view photoPath = "/home/RV_Upface.ashx";
constexpr std::size_t largestCall = 64 << 10;

/// Nothing, with the status set, when the body is broken or too large.
std::optional<Bytes> readBody(const httplib::ContentReader& reader, std::size_t limit,
                              httplib::Response& response) {
  Bytes body;
  std::size_t size = 0;
  // Counted here because the library bounds neither chunked nor compressed bodies. What lies
  // beyond the limit is still taken and dropped, so that the sender lives to read the refusal.
  const bool isWhole = reader([&](const char* data, std::size_t length) {
    size += length;
    if (size <= limit) {
      body.append(data, length);
    }
    return size <= largestBody;
  });
  if (size > limit) {
    response.status = 413;
  }
  if (!isWhole) {
    response.set_header("Connection", "close");
  }
  return isWhole && size <= limit ? std::optional(std::move(body)) : std::nullopt;
}

}  // namespace

void servePost(Api& api, const httplib::Request& request, const httplib::ContentReader& reader,
               httplib::Response& response) {
  // The library reads a form by itself unless the header is gone. Its request is no constant.
  const std::string contentType = request.get_header_value("Content-Type");
  const_cast<httplib::Request&>(request).headers.erase("Content-Type");

  const bool isPhoto = request.path == photoPath;
  const auto body = readBody(reader, largestCall + (isPhoto ? Photos::largestFile : 0), response);
  if (!body) {
    return;
  }
  const auto answer =
      isPhoto ? api.uploadPhoto(parseForm(contentType, *body)) : api.answer(request.path, *body);
  if (answer) {
    response.set_content(answer->body, answer->contentType);
  } else {
    response.status = 404;
  }
}

}  // namespace server
