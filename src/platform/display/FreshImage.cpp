#include <sys/mman.h>

#include <cstdint>

#include "platform/display/QtBridge.h"

namespace platform {
namespace {

constexpr std::size_t largePage = std::size_t{2} << 20;
constexpr std::size_t smallPage = 4096;

struct Mapping {
  void* start;
  std::size_t length;
};

void unmap(void* info) {
  const auto* mapping = static_cast<Mapping*>(info);
  munmap(mapping->start, mapping->length);
  delete mapping;
}

/// `length` bytes of zeros that start on a large page, or null.
void* mapAligned(std::size_t length) {
  void* const reserved =
      mmap(nullptr, length + largePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (reserved == MAP_FAILED) {
    return nullptr;
  }
  const auto base = reinterpret_cast<std::uintptr_t>(reserved);
  const std::uintptr_t start = (base + largePage - 1) & ~(largePage - 1);
  const std::uintptr_t end = base + length + largePage;
  if (start > base) {
    munmap(reserved, start - base);
  }
  if (end > start + length) {
    munmap(reinterpret_cast<void*>(start + length), end - start - length);
  }
#ifdef MADV_HUGEPAGE
  // Only advice: where the system keeps no large pages free, it hands out small ones.
  madvise(reinterpret_cast<void*>(start), length, MADV_HUGEPAGE);
#endif
  return reinterpret_cast<void*>(start);
}

}  // namespace

QImage freshImage(QSize size, QImage::Format format) {
  size = size.expandedTo({1, 1});
  const auto depth = static_cast<qsizetype>(QImage::toPixelFormat(format).bitsPerPixel());
  const qsizetype line = (size.width() * depth + 31) / 32 * 4;
  const auto bytes = static_cast<std::size_t>(line) * static_cast<std::size_t>(size.height());
  if (bytes >= largePage) {
    const std::size_t length = (bytes + smallPage - 1) & ~(smallPage - 1);
    if (void* const memory = mapAligned(length)) {
      return {static_cast<uchar*>(memory), size.width(), size.height(), line, format, unmap,
              new Mapping{memory, length}};
    }
  }
  QImage image(size, format);
  image.fill(0);
  return image;
}

}  // namespace platform
