/*
 * Puts a message into a form's tip field, and fetches the message of a refused request from its
 * loader.
 */
#include "app/com/utils/FormTip.h"

#include <utility>

#include "platform/base/Text.h"

namespace app::com::utils {

void showTip(ui::Widget& form, std::string_view tip, const std::string& message) {
  if (!message.empty()) {
    form.text(tip).setText(replaceAll(message, "\n", " "));
    form.text(tip).setVisible(true);
    form.playTransition("t0");
  }
}

std::string takeRefusal(core::BatchLoader& loader) {
  // Emptied before the reply is looked at, so that no old message stays behind when the
  // communication error is given instead.
  const std::string message = std::exchange(loader.PopTitel, {});
  return loader.hadNoReply() ? core::BatchLoader::communicationError : message;
}

}  // namespace app::com::utils
