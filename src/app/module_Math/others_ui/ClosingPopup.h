// A popup module with a "close_btn". It sends `BTN_CLOSE` when it has gone, also after it has
// failed to load, so that its owner always gets to bring its own screen back.
#pragma once

#include "app/core/Math_core/AbstractIndeGUI.h"

namespace app::module_Math::others_ui {

class ClosingPopup : public core::Math_core::AbstractIndeGUI {
 public:
  static constexpr EventType<> BTN_CLOSE{"btn_close"};

 protected:
  /// An override calls this too.
  void AbstractIndeControl() override {
    addEvent(_ui->child("close_btn"), events::click, &ClosingPopup::closePopup);
  }

 private:
  void leaveAfterFailure() override { closePopup(); }
  void closePopup() {
    close();
    raise(BTN_CLOSE);
  }
};

}  // namespace app::module_Math::others_ui
