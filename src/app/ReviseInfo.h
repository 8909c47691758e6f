// Shows the user's profile in a form and checks what is entered. It sends and stores nothing.
#pragma once

#include "app/com/utils/AddressCombos.h"
#include "app/com/utils/CalendarCombos.h"
#include "app/com/utils/GUI.h"

namespace app {

class ReviseInfo final : public GUI {
 public:
  ReviseInfo() : GUI("ReviseInfo.zip", "ReviseInfo") {}

  Action userInfoBackFun;

 private:
  void onInit() override;
  void check();

  std::optional<CalendarCombos> _birthday;
  std::optional<AddressCombos> _address;
};

}  // namespace app
