// What was made from some content lately, found again by the content's hash, so that a screen
// built anew does not read, parse or draw the same files again. The least recently used goes first
// once the values together pass their byte budget.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/base/Current.h"
#include "platform/base/Owner.h"

namespace platform {

/// A hash of bytes that tells different contents apart for all practical purposes.
inline std::uint64_t contentHash(std::string_view bytes) {
  return std::hash<std::string_view>{}(bytes) ^ (std::uint64_t{bytes.size()} << 48);
}

template <class Value>
class Recent {
 public:
  explicit Recent(std::size_t budget) : _budget(budget) {}
  Recent(const Recent&) = delete;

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
  std::size_t _used = 0;
  std::list<Entry> _order;
  std::unordered_map<std::uint64_t, typename std::list<Entry>::iterator> _places;
  mutable std::mutex _mutex;
};

/// The caches of one run, one for each kind of value, each made when first asked for and all gone
/// with their owner: the runtime, which makes them before anything else of its own and lets them go
/// last, while the toolkit that their fonts and images belong to is still there; or the content
/// build's run.
///
/// The one pointer to the caches in use is that of `Current<Caches>`, one for each thread, and
/// not one for the process: a thread finds only the caches that it made, or that were lent to it
/// for a while by the thread that made them, as `inParallel` lends them to its workers and the
/// content build to its own. The owner waits for those before it goes on, so the caches outlive
/// every use of them, and no thread reads the pointer while another changes it.
///
/// A thread without caches, as in a test that reads a picture without a runtime, makes each value
/// anew and keeps it nowhere: a cache saves work but never changes what is made, and a value kept
/// with no owner to let it go is what this is here to prevent.
class Caches : public Current<Caches> {
 public:
  Caches() = default;

  /// The cache of values of this kind, made with `budget` the first time it is asked for.
  template <class Value>
  Recent<Value>& of(std::size_t budget) {
    const std::scoped_lock lock(_mutex);
    for (const auto& [type, recent] : _recents) {
      if (type == typeid(Value)) {
        return *static_cast<Recent<Value>*>(recent.get());
      }
    }
    auto made = std::make_shared<Recent<Value>>(budget);
    _recents.emplace_back(typeid(Value), made);
    return *made;
  }

 private:
  std::mutex _mutex;
  std::vector<std::pair<std::type_index, Ptr<void>>> _recents;
};

/// The value kept under `key` in the calling thread's cache of its kind (see `Recent::find`),
/// or else, where the thread has no caches, the one that `make` returns.
template <class Value, class Make>
Ptr<const Value> findRecent(std::size_t budget, std::uint64_t key, Make&& make,
                            std::size_t (*sizeOf)(const Value&)) {
  if (!Caches::exists()) {
    return make();
  }
  return Caches::current().of<Value>(budget).find(key, std::forward<Make>(make), sizeOf);
}

}  // namespace platform
