// The memory that password hashes fill, kept once it is faulted in. A fresh area for every hash,
// mapped, faulted in and unmapped again, would cost a processor some 9 ms of the kernel's time, and
// the threads of one process would wait for one another's changes to its map of memory; a kept area
// costs neither, so hashes run side by side on every processor.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace server {

/// One block of a hash's memory: 1 KiB.
struct alignas(64) HashBlock {
  std::array<std::uint64_t, 128> words;
};

/// Areas of blocks, each lent to one hash at a time. It keeps as many areas of a size as hashes of
/// that size have run at once, and never gives them back: the turns of heavy work bound them to the
/// processors but one.
class HashMemory {
 public:
  /// An area, given back when the loan ends.
  class Loan {
   public:
    Loan(HashMemory& memory, std::unique_ptr<HashBlock[]> area, std::size_t blockCount);
    Loan(const Loan&) = delete;
    Loan& operator=(const Loan&) = delete;
    ~Loan();

    std::span<HashBlock> blocks() const { return {_area.get(), _blockCount}; }

   private:
    HashMemory& _memory;
    std::unique_ptr<HashBlock[]> _area;
    std::size_t _blockCount;
  };

  /// The one that the server's hashes share.
  static HashMemory& shared();

  /// A free area of `blockCount` blocks, or a new one, zeroed and so faulted in.
  Loan lend(std::size_t blockCount);
  /// The areas of that size it keeps, lent or not.
  int areaCount(std::size_t blockCount) const;

 private:
  struct Areas {
    std::vector<std::unique_ptr<HashBlock[]>> free;
    int count = 0;
  };

  void giveBack(std::unique_ptr<HashBlock[]> area, std::size_t blockCount);

  mutable std::mutex _mutex;
  std::map<std::size_t, Areas> _areas;
};

}  // namespace server
