// The window that binds a phone number to the logged-in account, with a code sent to it.
#pragma once

#include "app/com/utils/GUI.h"
#include "app/com/utils/SmsCountdown.h"

namespace app {

class BuildPhoneUI final : public GUI {
 public:
  BuildPhoneUI() : GUI("BuildPhoneUI.zip", "BuildPhoneUI") {}

 private:
  void onInit() override;
  void askForCode();
  void onCodeReply(core::Loader& sender);
  void bind();
  static void onBindReply(core::Loader& sender, const std::string& phone);

  /// Each code request replaces it, so a reply is read from the one that has sent it.
  Ptr<core::Loader> _loader = core::Loader::make(*this);
  SmsCountdown _countdown{*this};
};

}  // namespace app
