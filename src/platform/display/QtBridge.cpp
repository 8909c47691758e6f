#include "platform/display/QtBridge.h"

#include <sys/mman.h>

#include <cstdint>

namespace platform {
namespace {

/// Where the system gives large pages, a picture of this size or more takes memory in them.
constexpr std::size_t largePage = 2 << 20;

struct Mapping {
  void* start;
  std::size_t length;
};

}  // namespace

// A large picture, such as a backdrop as large as the window, is mostly what its first frame
// costs: the system maps its memory page by page as it is first drawn on. In large pages that is
// a few steps where it would be a thousand, and the memory comes cleared, so nothing clears it.
QImage clearImage(QSize size) {
  const QSize sized = size.expandedTo({1, 1});
  const std::size_t rowBytes = std::size_t(sized.width()) * 4;
  const std::size_t bytes = rowBytes * std::size_t(sized.height());
  if (bytes >= largePage) {
    const std::size_t length = bytes + largePage;
    void* start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start != MAP_FAILED) {
      const auto aligned =
          (reinterpret_cast<std::uintptr_t>(start) + largePage - 1) & ~(largePage - 1);
      auto* pixels = reinterpret_cast<uchar*>(aligned);
      madvise(pixels, bytes, MADV_HUGEPAGE);
      return QImage(
          pixels, sized.width(), sized.height(), qsizetype(rowBytes),
          QImage::Format_ARGB32_Premultiplied,
          [](void* held) {
            const auto* mapping = static_cast<Mapping*>(held);
            munmap(mapping->start, mapping->length);
            delete mapping;
          },
          new Mapping{start, length});
    }
  }
  QImage image(sized, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace platform
