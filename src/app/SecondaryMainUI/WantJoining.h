// The form with which somebody applies to become a city partner.
#pragma once

#include "app/com/utils/AddressCombos.h"
#include "app/com/utils/GUI.h"
#include "app/com/utils/SmsCountdown.h"

namespace app::SecondaryMainUI {

class WantJoining final : public GUI {
 public:
  WantJoining() : GUI("WantJoining.zip", "WantJoining") {}

 private:
  void onInit() override;
  void askForCode();
  void onCodeReply();
  void apply();
  void onApplicationReply();
  std::string entered(std::string_view input) const { return contentPane().text(input).text(); }
  /// What to say about the first thing that the form lacks; null when it is complete.
  const char* complaint() const;

  const Ptr<core::Loader> _loader = core::Loader::make(*this);
  std::optional<AddressCombos> _address;
  SmsCountdown _countdown{*this};
};

}  // namespace app::SecondaryMainUI
