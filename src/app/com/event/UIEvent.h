// The events of maths modules and games.
#pragma once

#include "facts/Namespaces.h"
#include "platform/base/Events.h"

namespace app::com::event {

// Gives maths modules and games a shared set of event types, so that sender and listener name the
// same constant. The inherited constructors make a `UIEvent` just as an `Event` is made.
struct UIEvent : Event {
  using Event::Event;

  static constexpr EventType<> GEXIT{"0x0001"};
  static constexpr EventType<> NEXTLEVEL{"0x0002"};
  static constexpr EventType<> ANSWER_RIGHT{"0x0003"};
  static constexpr EventType<> ANSWER_WRONG{"0x0004"};
  static constexpr EventType<> UPDATESTATE{"0x0005"};
  static constexpr EventType<> MODULE_INTO_STAGE{"0x0006"};
  static constexpr EventType<> MODULE_EXIT{"0x0007"};
  /// Its data is the module's result.
  static constexpr EventType<> MODULE_COMPLETE{"0x0008"};
  static constexpr EventType<> MODULE_BITMAP{"0x0009"};
  // The codes are texts, not numbers: "0x00010" follows "0x0009", so a new one must differ as
  // text.
  static constexpr EventType<> MODULE_ENTITY{"0x00010"};
  static constexpr EventType<> UPDATE_COURSE{"0x00011"};
};

}  // namespace app::com::event
