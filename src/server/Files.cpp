#include "server/Files.h"

namespace server {
namespace {

using namespace platform;

const char* contentTypeOf(const FilePath& file) {
  static const std::map<FilePath, const char*> types{
      {".png", "image/png"}, {".jpg", "image/jpeg"}, {".mp3", "audio/mpeg"}};
  const auto found = types.find(file.extension());
  return found == types.end() ? "application/octet-stream" : found->second;
}

std::optional<Bytes> readInside(const FilePath& folder, std::string_view path) {
  std::error_code noFolder;
  std::error_code noFile;
  const FilePath root = std::filesystem::canonical(folder, noFolder);
  const FilePath file = std::filesystem::canonical(root / FilePath(path).relative_path(), noFile);
  const bool isInside = !noFolder && !noFile && file.native().starts_with(root.native() + '/');
  return isInside && path.find('\0') == std::string_view::npos ? readFile(file) : std::nullopt;
}

}  // namespace

void serveFile(const FilePath& folder, std::string_view path, const httplib::Request& request,
               httplib::Response& response) {
  const auto bytes = readInside(folder, path);
  if (!bytes) {
    response.status = 404;
    return;
  }
  const std::string tag = '"' + md5Hex(*bytes) + '"';
  response.set_header("ETag", tag);
  if (request.get_header_value("If-None-Match") == tag) {
    response.status = 304;
  } else {
    response.set_content(*bytes, contentTypeOf(path));
  }
}

}  // namespace server
