#include "server/Photos.h"

#include <fcntl.h>
#include <unistd.h>

#include "server/Refusal.h"
#include "server/Secrets.h"

namespace server {
namespace {

using namespace platform;

constexpr int longestSide = 2048;

/// The longer side that the frame header states. The server never decodes a picture.
std::optional<int> sideOfJpeg(std::string_view bytes) {
  constexpr int baselineFrame = 0xFFC0, progressiveFrame = 0xFFC2;
  constexpr std::size_t heightOffset = 5, widthOffset = 7, frameHeaderSize = 9;
  const auto word = [bytes](std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]) << 8 | static_cast<std::uint8_t>(bytes[at + 1]);
  };
  if (!bytes.starts_with("\xFF\xD8") || !bytes.ends_with("\xFF\xD9")) {
    return {};
  }
  // Each segment is a marker and a length that counts itself.
  for (std::size_t at = 2; at + frameHeaderSize <= bytes.size() && bytes[at] == '\xFF';
       at += 2 + word(at + 2)) {
    if (word(at) >= baselineFrame && word(at) <= progressiveFrame) {
      return std::max(word(at + heightOffset), word(at + widthOffset));
    }
  }
  return {};
}

/// A file's name is only safe from a power cut once its folder has been written out.
bool syncFolder(const FilePath& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    return false;
  }
  const bool synced = fsync(descriptor) == 0;
  close(descriptor);
  return synced;
}

}  // namespace

std::string Photos::add(std::string_view jpeg) {
  const auto side = sideOfJpeg(jpeg);
  if (!side) {
    throw Refusal(Refusal::BadInput, "头像必须是JPEG图片");
  }
  if (*side > longestSide || jpeg.size() > largestFile) {
    throw Refusal(Refusal::BadInput, "头像图片太大了");
  }
  std::string name = randomName() + ".jpg";
  if (!writeFile(_folder / name, jpeg, Readers::OnlyUser) || !syncFolder(_folder)) {
    throw std::runtime_error("cannot write into " + _folder.string());
  }
  return name;
}

void Photos::remove(const std::string& name) {
  std::error_code onlyWastesSpace;
  std::filesystem::remove(_folder / name, onlyWastesSpace);
}

}  // namespace server
