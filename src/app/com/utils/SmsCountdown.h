// The wait before another SMS code may be asked for. It ends with the window that it is given.
#pragma once

#include "facts/Namespaces.h"
#include "platform/base/Json.h"
#include "platform/ui/Controls.h"

namespace app::com::utils {

/// The pages of the controller "c1" of a button that asks for a code.
namespace codeButtonPages {
inline constexpr int first = 0, again = 1, counting = 2;
}

class SmsCountdown {
 public:
  explicit SmsCountdown(Owner& window) : _running(window) {}

  /// Calls `onTick` after each second with the seconds left, down to 0, and then `onEnd`. A
  /// countdown under way is dropped.
  void start(int seconds, std::function<void(int left)> onTick, Action onEnd);
  /// Counts in the button's "Text_Time". Meanwhile the button takes no touches.
  void startOn(ui::Button& button, int seconds);
  void stop() { _running.reset(); }

 private:
  Scope _running;
};

/// An accepted code request whose `Msg` is empty or zero: no account has that phone number.
bool saysPhoneIsUnknown(const Json& reply);

}  // namespace app::com::utils
