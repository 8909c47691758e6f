// A key of the on-screen keyboard has been pressed.
#pragma once

#include "facts/Namespaces.h"
#include "platform/base/Events.h"

namespace app::controls::vkb {

struct KeyBoardEvent : Event {
  static constexpr EventType<KeyBoardEvent> UPDATE{"update"}, ENTER{"enter"};

  KeyBoardEvent(std::string_view type, std::string character)
      : Event(type), character(std::move(character)) {}

  /// The key's text.
  std::string character;
};

}  // namespace app::controls::vkb
