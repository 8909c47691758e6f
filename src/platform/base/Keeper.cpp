/*
 * Holds objects until they end and destroys them between events. Ended objects move from the kept
 * list to the parked one, and emptying that lets go of them.
 */
#include "platform/base/Keeper.h"

#include <algorithm>
#include <utility>

namespace platform {

void Keeper::keep(const Ptr<Owner>& object) {
  // Stored first, so an object that ends within its own `onLaunch` is found by the next sweep.
  _kept.push_back(object);
  Tie(*object).call([&] { object->onLaunch(); });
}

bool Keeper::sweep() {
  // Destructors may end or park further objects, so they run outside the lists.
  for (bool swept = false;; swept = true) {
    std::erase_if(_kept, [this](const Ptr<Owner>& object) {
      if (object->hasEnded()) {
        park(object);
      }
      return object->hasEnded();
    });
    // The old list dies at the end of this condition, when `_parked` is already a fresh one that
    // destructors can add to.
    if (std::exchange(_parked, {}).empty()) {
      return swept;
    }
  }
}

void Keeper::clear() {
  for (const auto& object : _kept) {
    object->end();
  }
  sweep();
  // Newest first, and off the list before its destructor runs, which can still find the older
  // states.
  while (!_states.empty()) {
    const Ptr<void> last = std::move(_states.back().second);
    _states.pop_back();
  }
  sweep();
}

std::vector<Ptr<Owner>> Keeper::living() const {
  std::vector<Ptr<Owner>> result = _kept;
  std::erase_if(result, [](const Ptr<Owner>& object) { return object->hasEnded(); });
  return result;
}

void* Keeper::findState(std::type_index type) const {
  for (const auto& [key, state] : _states) {
    if (key == type) {
      return state.get();
    }
  }
  return nullptr;
}

void Keeper::addState(std::type_index type, Ptr<void> state) {
  _states.emplace_back(type, std::move(state));
}

}  // namespace platform
