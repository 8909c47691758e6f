// What was made from some content lately, found again by the content's hash, so that a screen
// built anew does not read, parse or draw the same files again. The least recently used goes first
// once the values together pass their byte budget.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "platform/base/Owner.h"

namespace platform {

/// A hash of bytes that tells different contents apart for all practical purposes.
inline std::uint64_t contentHash(std::string_view bytes) {
  return std::hash<std::string_view>{}(bytes) ^ (std::uint64_t{bytes.size()} << 48);
}

/// Empties every cache of this kind. What they hold may need the toolkit, fonts or pictures, so
/// this runs before the toolkit goes, not after the program's end.
void forgetRecent();
/// Has `forget` run by `forgetRecent`, until `stopForgetting` is given what this returns.
std::uint64_t onForgetRecent(std::function<void()> forget);
void stopForgetting(std::uint64_t registration);

template <class Value>
class Recent {
 public:
  explicit Recent(std::size_t budget)
      : _budget(budget), _registration(onForgetRecent([this] { clear(); })) {}
  Recent(const Recent&) = delete;
  ~Recent() { stopForgetting(_registration); }

  void clear() {
    const std::scoped_lock lock(_mutex);
    _order.clear();
    _places.clear();
    _used = 0;
  }

  /// The value kept under `key`, or else the one that `make` returns, kept unless it alone takes
  /// more than a quarter of the budget, which would push out most of the rest.
  template <class Make>
  Ptr<const Value> find(std::uint64_t key, Make&& make, std::size_t (*sizeOf)(const Value&)) {
    {
      const std::scoped_lock lock(_mutex);
      if (const auto found = _places.find(key); found != _places.end()) {
        _order.splice(_order.begin(), _order, found->second);
        return found->second->value;
      }
    }
    // Made outside the lock: making may throw, and may itself look something up.
    Ptr<const Value> value = make();
    const std::size_t size = sizeOf(*value);
    const std::scoped_lock lock(_mutex);
    if (size > _budget / 4 || _places.contains(key)) {
      return value;
    }
    _order.push_front({key, value, size});
    _places[key] = _order.begin();
    for (_used += size; _used > _budget;) {
      _used -= _order.back().size;
      _places.erase(_order.back().key);
      _order.pop_back();
    }
    return value;
  }

  std::size_t bytesUsed() const {
    const std::scoped_lock lock(_mutex);
    return _used;
  }

 private:
  struct Entry {
    std::uint64_t key;
    Ptr<const Value> value;
    std::size_t size;
  };

  std::size_t _budget;
  std::uint64_t _registration;
  std::size_t _used = 0;
  std::list<Entry> _order;
  std::unordered_map<std::uint64_t, typename std::list<Entry>::iterator> _places;
  mutable std::mutex _mutex;
};

}  // namespace platform
