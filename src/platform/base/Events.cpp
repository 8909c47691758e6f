/*
 * Keeps each source's listeners in order and calls those that match an event's type. A listener's
 * tie says whether its owner is still alive; dead entries stay in the list until the next add or
 * remove sweeps them out. A per-thread set of ties lets `liveListeners` count across all sources
 * of the calling thread.
 */
#include "platform/base/Events.h"

#include <algorithm>
#include <unordered_set>

namespace platform {
namespace {

std::unordered_set<const Tie*>& allListeners() {
  static thread_local std::unordered_set<const Tie*> ties;
  return ties;
}

}  // namespace

// The set holds the address of `tie`, so a listener must not move; each is therefore made on the
// heap.
struct EventSource::Listener {
  Listener() { allListeners().insert(&tie); }
  ~Listener() { allListeners().erase(&tie); }

  std::string type;
  Tie tie;
  std::string identity;
  std::function<void(Event&)> call;
};

void EventSource::addListener(std::string_view type, Tie tie, std::string identity,
                              std::function<void(Event&)> call) {
  std::erase_if(_listeners, [](const auto& listener) { return !listener->tie.isAlive(); });
  for (const auto& listener : _listeners) {
    // An empty identity marks a handler that cannot be compared, so adding such a handler twice
    // gives two listeners.
    if (!identity.empty() && listener->identity == identity && listener->tie == tie &&
        listener->type == type) {
      return;
    }
  }
  Listener& listener = *_listeners.emplace_back(std::make_shared<Listener>());
  listener.type = type;
  listener.tie = std::move(tie);
  listener.identity = std::move(identity);
  listener.call = std::move(call);
}

void EventSource::removeListener(std::string_view type, const Tie& tie, std::string_view identity) {
  std::erase_if(_listeners, [&](const Ptr<Listener>& listener) {
    if (listener->type == type && listener->tie == tie &&
        (identity.empty() || listener->identity == identity)) {
      listener->tie = {};  // A dispatch under way still holds it.
    }
    // This drops the listeners untied just above, and also those of any type whose owner has died.
    return !listener->tie.isAlive();
  });
}

bool EventSource::hasListener(std::string_view type) const {
  return std::ranges::any_of(_listeners, [&](const Ptr<Listener>& listener) {
    return listener->type == type && listener->tie.isAlive();
  });
}

void EventSource::dispatch(Event& event) {
  event.target = this;
  notify(event);
}

void EventSource::notify(Event& event) {
  // Handlers may add or remove listeners, so the loop runs over a copy, whose pointers also keep a
  // removed listener's function alive while it runs.
  std::vector<Ptr<Listener>> due;
  std::ranges::copy_if(_listeners, std::back_inserter(due),
                       [&](const Ptr<Listener>& listener) { return listener->type == event.type; });
  for (const auto& listener : due) {
    // This is set anew for each listener, because a handler may pass the same event on to another
    // source.
    event.currentTarget = this;
    listener->tie.call([&] { listener->call(event); });
  }
}

int EventSource::liveListeners() {
  return static_cast<int>(std::ranges::count_if(allListeners(), &Tie::isAlive));
}

}  // namespace platform
