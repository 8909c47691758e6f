/*
 * Decides whether a callback still runs and who hears of its errors. An owner and its ties share a
 * cell with the owner's address; ending nulls it, which every tie sees at once.
 */
#include "platform/base/Owner.h"

namespace platform {

Tie::Tie(const Owner& owner) : _owner(owner._cell) {}

bool Tie::isAlive() const {
  if (!_owner || !*_owner) {
    return false;
  }
  const Tie& parent = (*_owner)->_parent;
  return !parent._owner || parent.isAlive();
}

void Tie::call(const Action& action) const {
  if (!action || !isAlive()) {
    return;
  }
  // The action may destroy this tie, or reset the scope that it belongs to.
  const Tie self = *this;
  const Tie parent = (*_owner)->_parent;
  try {
    action();
  } catch (const ContentError& error) {
    // If the action ended its own owner, the search for a `recover` starts at the parent.
    for (Tie tie = self.isAlive() ? self : parent; tie.isAlive();) {
      // Read before `recover`, which may destroy this owner.
      Tie next = (*tie._owner)->_parent;
      if ((*tie._owner)->recover(error)) {
        return;
      }
      tie = std::move(next);
    }
    throw;
  }
}

Owner::Owner() : _cell(std::make_shared<Owner*>(this)) {}

Owner::~Owner() {
  end();
}

void Owner::renew() {
  end();
  _cell = std::make_shared<Owner*>(this);
}

}  // namespace platform
