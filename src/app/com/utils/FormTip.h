// What an account form says in a tip field of its own, in place of a popup.
#pragma once

#include "app/core/BatchLoader.h"
#include "platform/ui/Widget.h"

namespace app::com::utils {

/// Shows the message in the form's text `tip` and plays its transition "t0". An empty message
/// changes nothing.
void showTip(ui::Widget& form, std::string_view tip, const std::string& message);

/// Why a silent `getCMD` has just given nothing: the server's message, which is taken out of
/// `PopTitel`, or the communication error. Empty for a refusal without a message.
std::string takeRefusal(core::BatchLoader& loader);

}  // namespace app::com::utils
