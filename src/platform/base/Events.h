// Events whose type is a text, and the objects that send them.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/Owner.h"

namespace platform {

class EventSource;
class Event;

/// The name of a kind of event, together with the class that its listeners receive.
template <class E = Event>
struct EventType {
  constexpr EventType(const char* name) : name(name) {}
  constexpr explicit EventType(std::string_view name) : name(name) {}
  constexpr operator std::string_view() const { return name; }
  std::string_view name;
};

class Event {
 public:
  explicit Event(std::string_view type, std::any data = {}, bool bubbles = false)
      : type(type), data(std::move(data)), bubbles(bubbles) {}
  Event(const Event&) = default;
  virtual ~Event() = default;

  /// The remaining listeners of the current object still run; its parents hear nothing.
  void stopPropagation() { stopped = true; }

  std::string type;
  std::any data;
  bool bubbles;
  bool stopped = false;
  EventSource* target = nullptr;
  EventSource* currentTarget = nullptr;
};

namespace detail {

/// What makes two handlers the same: a member function, or a lambda with the same plain captures.
/// Empty for a handler that cannot be compared.
template <class Handler>
std::string identityOf(const Handler& handler) {
  if constexpr (std::has_unique_object_representations_v<Handler>) {
    std::string identity = typeid(Handler).name();
    return identity.append(reinterpret_cast<const char*>(&handler), sizeof handler);
  }
  return {};
}

template <class E, class Self, class Handler>
std::function<void(Event&)> bindHandler([[maybe_unused]] Self& self, Handler handler) {
  if constexpr (std::is_invocable_v<Handler, Self&, E&> && std::is_member_pointer_v<Handler>) {
    return [&self, handler](Event& event) { (self.*handler)(dynamic_cast<E&>(event)); };
  } else if constexpr (std::is_member_pointer_v<Handler>) {
    return [&self, handler](Event&) { (self.*handler)(); };
  } else if constexpr (std::is_invocable_v<Handler>) {
    return [handler](Event&) mutable { handler(); };
  } else {
    return [handler](Event& event) mutable { handler(dynamic_cast<E&>(event)); };
  }
}

}  // namespace detail

/// Listeners run in the order of registration. One added twice counts once; one removed during a
/// dispatch does not run, and neither does one added during it.
class EventSource : public Owner {
 public:
  /// `handler` is a member function of `owner` or a lambda; either may take the event or nothing.
  template <class E, class Self, class Handler>
  void on(EventType<E> type, Self& owner, Handler handler) {
    addListener(type, owner, detail::identityOf(handler), detail::bindHandler<E>(owner, handler));
  }
  /// Removes one member function of `owner`.
  template <class Handler>
  void off(std::string_view type, const Owner& owner, Handler handler) {
    removeListener(type, owner, detail::identityOf(handler));
  }
  /// Removes every listener that `owner` has for the type.
  void off(std::string_view type, const Owner& owner) { removeListener(type, owner, {}); }

  void addListener(std::string_view type, Tie tie, std::string identity,
                   std::function<void(Event&)> call);
  /// An empty identity stands for all of the owner's listeners.
  void removeListener(std::string_view type, const Tie& tie, std::string_view identity);
  bool hasListener(std::string_view type) const;

  virtual void dispatch(Event& event);
  void dispatch(Event&& event) { dispatch(event); }
  /// Sends a plain event.
  void raise(EventType<> type, std::any data = {}) { dispatch(Event(type, std::move(data))); }
  /// Runs this object's own listeners; the event's target stays as it is.
  void notify(Event& event);

  /// The listeners of all sources whose owners are alive.
  static int liveListeners();

 private:
  struct Listener;
  std::vector<Ptr<Listener>> _listeners;
};

}  // namespace platform
