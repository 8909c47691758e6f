/*
 * Hands each POST to the API: a photo upload as a parsed form, a call to another path with its raw
 * body.
 */
#include "server/Posts.h"

namespace server {
namespace {

constexpr std::string_view photoPath = "/home/RV_Upface.ashx";
constexpr std::size_t largestCall = 64 << 10;

}  // namespace

std::size_t bodyLimitOf(std::string_view path) {
  // An upload may have 65,536 + 1,048,576 = 1,114,112 bytes, which leaves room for the form around
  // the largest photo.
  return largestCall + (path == photoPath ? Photos::largestFile : 0);
}

HttpResponse servePost(Api& api, const HttpRequest& request) {
  const auto answer =
      request.path == photoPath
          ? api.uploadPhoto(parseForm(request.contentType, request.body), request.client)
          : api.answer(request.path, request.body, request.client);
  if (!answer) {
    return {.status = 404};
  }
  return {.contentType = answer->contentType, .body = answer->body};
}

}  // namespace server
