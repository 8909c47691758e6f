#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/display/QtBridge.h"

namespace platform {
namespace {

constexpr std::size_t largePage = std::size_t{2} << 20;

struct Mapping {
  void* start;
  std::size_t length;
};

/// The memory of large images that went, for the next ones of their size until the program rests:
/// taking the system's memory back and giving it out again costs more than clearing it.
class Kept {
 public:
  static Kept& instance() {
    // Never destroyed: an image may go after the program's static objects.
    static Kept* const kept = new Kept;
    return *kept;
  }

  void give(const Mapping& mapping) {
    const std::scoped_lock lock(_mutex);
    if (_bytes + mapping.length <= budget) {
      _free.emplace(mapping.length, mapping.start);
      _bytes += mapping.length;
    } else {
      munmap(mapping.start, mapping.length);
    }
  }

  void* take(std::size_t length) {
    const std::scoped_lock lock(_mutex);
    const auto found = _free.find(length);
    if (found == _free.end()) {
      return nullptr;
    }
    void* const start = found->second;
    _free.erase(found);
    _bytes -= length;
    return start;
  }

  void release() {
    const std::scoped_lock lock(_mutex);
    for (const auto& [length, start] : std::exchange(_free, {})) {
      munmap(start, length);
    }
    _bytes = 0;
  }

 private:
  static constexpr std::size_t budget = std::size_t{64} << 20;

  std::mutex _mutex;
  std::multimap<std::size_t, void*> _free;
  std::size_t _bytes = 0;
};

void giveBack(void* info) {
  const auto* mapping = static_cast<Mapping*>(info);
  Kept::instance().give(*mapping);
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
    // Whole large pages: the rest of a last one, in small pages, would cost as much as the first.
    const std::size_t length = (bytes + largePage - 1) & ~(largePage - 1);
    void* memory = Kept::instance().take(length);
    if (memory) {
      std::memset(memory, 0, bytes);
    } else {
      memory = mapAligned(length);
    }
    if (memory) {
      return {static_cast<uchar*>(memory), size.width(), size.height(), line, format, giveBack,
              new Mapping{memory, length}};
    }
  }
  QImage image(size, format);
  image.fill(0);
  return image;
}

void releaseKeptImages() {
  Kept::instance().release();
}

}  // namespace platform
