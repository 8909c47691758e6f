// A registry of an object's listeners, so that all of them can be removed in one call.
#pragma once

#include "facts/Namespaces.h"
#include "platform/base/Events.h"

namespace app::core::Math_core {

class AbstractEventManager : public EventSource {
 protected:
  /// `eventCallBack` is a member function of this object or a lambda; either may take the event or
  /// nothing. The same member function on the same source and type counts once.
  template <class E, class Handler>
  void addEvent(EventSource& eventObject, EventType<E> eventType, Handler eventCallBack) {
    eventObject.addListener(eventType, _eventInfo, detail::identityOf(eventCallBack),
                            detail::bindHandler<E>(selfFor(eventCallBack), eventCallBack));
  }
  /// Removes a member function.
  template <class Self, class Signature>
  void removeEvent(EventSource& eventObject, std::string_view eventType,
                   Signature Self::*eventCallBack) {
    eventObject.off(eventType, _eventInfo, eventCallBack);
  }
  /// Removes whatever has been registered for the source and type.
  void removeEvent(EventSource& eventObject, std::string_view eventType) {
    eventObject.off(eventType, _eventInfo);
  }
  void removeEventAll() { _eventInfo.reset(); }

  /// For timers and tweens that are to end with the registered listeners.
  Tie untilListenersGo() const { return _eventInfo; }

 private:
  template <class Self, class Signature>
  Self& selfFor(Signature Self::*) {
    return static_cast<Self&>(*this);
  }
  template <class Lambda>
  AbstractEventManager& selfFor(const Lambda&) {
    return *this;
  }

  Scope _eventInfo{*this};
};

}  // namespace app::core::Math_core
