#include "server/Backend.h"

namespace server {

Stores::Stores(const Options& options)
    : _options(options), _writer(Database(options.dataFolder), options) {}

Stores::Lease Stores::writer() {
  return {std::unique_lock(_writing), _writer};
}

Stores::Lease Stores::reader() {
  {
    const std::scoped_lock lock(_mutex);
    if (!_readers.empty()) {
      std::unique_ptr<Store> store = std::move(_readers.back());
      _readers.pop_back();
      return {*this, std::move(store)};
    }
  }
  // Opened outside the lock; of the writer's connection, only what never changes is read.
  return {*this, std::make_unique<Store>(_writer.database.another(), _options)};
}

void Stores::giveBack(std::unique_ptr<Store> store) {
  const std::scoped_lock lock(_mutex);
  _readers.push_back(std::move(store));
}

}  // namespace server
