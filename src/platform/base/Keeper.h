// The keeper owns what nobody else points to: screens, popups, hosts and one-off tasks. What has
// ended is destroyed after the current event has been handled, never within it.
#pragma once

#include <typeindex>
#include <vector>

#include "platform/base/Current.h"
#include "platform/base/Owner.h"

namespace platform {

class Keeper : public Current<Keeper> {
 public:
  ~Keeper() { clear(); }

  /// Takes a constructed object and starts it.
  void keep(const Ptr<Owner>& object);
  /// Keeps something alive until the current event is over.
  void park(Ptr<const void> object) { _parked.push_back(std::move(object)); }
  /// Destroys what has ended or was parked; true when there was any.
  bool sweep();
  void clear();
  /// The objects that have not ended, oldest first.
  std::vector<Ptr<Owner>> living() const;

  void* findState(std::type_index type) const;
  void addState(std::type_index type, Ptr<void> state);

 private:
  std::vector<Ptr<Owner>> _kept;
  std::vector<Ptr<const void>> _parked;
  std::vector<std::pair<std::type_index, Ptr<void>>> _states;
};

/// Constructs a T, hands it to the keeper and runs its `onLaunch`. It lives until it calls `end`.
template <class T, class... Arguments>
Ptr<T> launch(Arguments&&... arguments) {
  auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
  Keeper::current().keep(object);
  return object;
}

/// The one T of this run of the application, made on first use. Process-wide state lives here in
/// place of static variables, so that a restart inside one process starts clean.
template <class T>
T& perRun() {
  Keeper& keeper = Keeper::current();
  if (void* state = keeper.findState(typeid(T))) {
    return *static_cast<T*>(state);
  }
  const auto state = std::make_shared<T>();
  keeper.addState(typeid(T), state);
  return *state;
}

}  // namespace platform
