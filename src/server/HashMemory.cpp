#include "server/HashMemory.h"

namespace server {

HashMemory::Loan::Loan(HashMemory& memory, std::unique_ptr<HashBlock[]> area,
                       std::size_t blockCount)
    : _memory(memory), _area(std::move(area)), _blockCount(blockCount) {}

HashMemory::Loan::~Loan() {
  _memory.giveBack(std::move(_area), _blockCount);
}

HashMemory& HashMemory::shared() {
  static HashMemory memory;
  return memory;
}

HashMemory::Loan HashMemory::lend(std::size_t blockCount) {
  {
    const std::scoped_lock lock(_mutex);
    Areas& areas = _areas[blockCount];
    if (!areas.free.empty()) {
      std::unique_ptr<HashBlock[]> area = std::move(areas.free.back());
      areas.free.pop_back();
      return {*this, std::move(area), blockCount};
    }
    ++areas.count;
    // So that giving the area back, in a destructor, never needs memory.
    areas.free.reserve(areas.count);
  }
  // Zeroed outside the lock: writing 19 MiB faults in every page of it, which takes milliseconds.
  try {
    return {*this, std::make_unique<HashBlock[]>(blockCount), blockCount};
  } catch (const std::bad_alloc&) {
    const std::scoped_lock lock(_mutex);
    --_areas[blockCount].count;
    throw;
  }
}

int HashMemory::areaCount(std::size_t blockCount) const {
  const std::scoped_lock lock(_mutex);
  const auto found = _areas.find(blockCount);
  return found == _areas.end() ? 0 : found->second.count;
}

void HashMemory::giveBack(std::unique_ptr<HashBlock[]> area, std::size_t blockCount) {
  const std::scoped_lock lock(_mutex);
  _areas[blockCount].free.push_back(std::move(area));
}

}  // namespace server
