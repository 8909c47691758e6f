/*
 * Reads a file from below a folder and answers with its bytes and an ETag hashed from them, so
 * changed content gets a new tag.
 */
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
  // Without relative_path, a leading slash would make the join discard root. canonical resolves
  // links and dots, so the next test sees the real location.
  const FilePath file = std::filesystem::canonical(root / FilePath(path).relative_path(), noFile);
  // The added slash keeps /srv/site-old/a from passing as inside /srv/site.
  const bool isInside = !noFolder && !noFile && file.native().starts_with(root.native() + '/');
  return isInside && path.find('\0') == std::string_view::npos ? readFile(file) : std::nullopt;
}

}  // namespace

HttpResponse serveFile(const FilePath& folder, std::string_view path,
                       std::string_view ifNoneMatch) {
  auto bytes = readInside(folder, path);
  if (!bytes) {
    return {.status = 404};
  }
  std::string tag = '"' + md5Hex(*bytes) + '"';
  // The quotes are part of the comparison.
  if (ifNoneMatch == tag) {
    return {.status = 304, .etag = std::move(tag)};
  }
  return {.contentType = contentTypeOf(path), .body = std::move(*bytes), .etag = std::move(tag)};
}

}  // namespace server
