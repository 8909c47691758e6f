// The window that sets a new password with a code sent to the account's phone.
#pragma once

#include "app/com/utils/GUI.h"
#include "app/com/utils/SmsCountdown.h"

namespace app {

class ForgetPwdUI final : public GUI {
 public:
  ForgetPwdUI() : GUI("ForgetPwdUI.zip", "ForgetPwdUI") {}

 private:
  void onInit() override;
  void askForCode();
  void onCodeReply();
  void reset();
  void onResetReply();
  /// Reads a reply; a refusal goes into the text `tip`, in place of whatever either tip has said.
  std::optional<Json> readReply(const std::string& id, std::string_view tip);

  const Ptr<core::Loader> _loader = core::Loader::make(*this);
  SmsCountdown _countdown{*this};
};

}  // namespace app
