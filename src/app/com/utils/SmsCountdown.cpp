/*
 * Counts seconds down with a chain of one-second timers, in which start schedules itself again
 * with one second less. startOn builds on it to lock a button and show the number there.
 */
#include "app/com/utils/SmsCountdown.h"

namespace app::com::utils {

void SmsCountdown::start(int seconds, std::function<void(int)> onTick, Action onEnd) {
  stop();
  Loop::current().after(1000, _running, [this, left = seconds - 1, onTick, onEnd] {
    if (left > 0) {
      // The next second is scheduled before onTick runs, so an onTick that calls stop ends the
      // countdown. From 3, onTick gets 2, 1 and 0.
      start(left, onTick, onEnd);
    }
    onTick(left);
    if (left <= 0) {
      onEnd();
    }
  });
}

void SmsCountdown::startOn(ui::Button& button, int seconds) {
  const auto show = [kept = share(button)](int left) { kept->text("Text_Time").setNumber(left); };
  button.controller("c1").setPage(codeButtonPages::counting);
  button.setTouchable(false);
  // The first tick comes a second later, so the full number is shown at once.
  show(seconds);
  start(seconds, show, [kept = share(button)] {
    kept->controller("c1").setPage(codeButtonPages::again);
    kept->setTouchable(true);
  });
}

bool saysPhoneIsUnknown(const Json& reply) {
  const Json& message = field(reply, "Msg");
  return (message.is_string() && message.get_ref<const std::string&>().empty()) ||
         numberOf(message) == 0;
}

}  // namespace app::com::utils
