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

HttpResponse serveFile(const FilePath& folder, std::string_view path,
                       std::string_view ifNoneMatch) {
  auto bytes = readInside(folder, path);
  if (!bytes) {
    return {.status = 404};
  }
  std::string tag = '"' + md5Hex(*bytes) + '"';
  if (ifNoneMatch == tag) {
    return {.status = 304, .etag = std::move(tag)};
  }
  return {.contentType = contentTypeOf(path), .body = std::move(*bytes), .etag = std::move(tag)};
}

void removeTemporaryFiles(const FilePath& folder) {
  constexpr std::size_t suffixLength = 7;
  std::error_code noFolder;
  for (const auto& entry : std::filesystem::directory_iterator(folder, noFolder)) {
    const std::string name = entry.path().filename();
    const auto written =
        FilePath(name.substr(0, name.size() - std::min(name.size(), suffixLength)));
    const bool isTemporary = name.size() > suffixLength &&
                             name[name.size() - suffixLength] == '.' && !written.stem().empty() &&
                             !written.extension().empty();
    std::error_code onlyWastesSpace;
    if (isTemporary && entry.is_regular_file(onlyWastesSpace)) {
      std::filesystem::remove(entry.path(), onlyWastesSpace);
    }
  }
}

}  // namespace server
