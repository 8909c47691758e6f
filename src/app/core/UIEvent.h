// The events of windows, uploads and the system.
#pragma once

#include "facts/Namespaces.h"
#include "platform/base/Events.h"

namespace app::core {

// Event types shared by senders and listeners. Use the constants, since a text can differ from its
// constant's name: `SYS_ACTIVATE` carries `SYS_ACTIVATE_EVENT`. The module events, such as
// `MODULE_EXIT`, belong to `app::com::event::UIEvent` instead.
struct UIEvent : Event {
  using Event::Event;

  static constexpr EventType<> UI_CLOSE{"EVENT_UI_CLOSE"};
  static constexpr EventType<> UI_Hide{"EVENT_UI_HIDE"};
  static constexpr EventType<> UI_Dispose{"EVENT_UI_DISPONSE"};
  static constexpr EventType<> HttpUploadComplete{"EVENT_HTTP_UPLOAD_COMPLETE"};
  static constexpr EventType<> HttpUploadError{"EVENT_HTTP_UPLOAD_ERROR"};
  static constexpr EventType<> SYS_ACTIVATE{"SYS_ACTIVATE_EVENT"};
  static constexpr EventType<> SYS_DEACTIVATE{"SYS_DEACTIVATE_EVENT"};
};

}  // namespace app::core
