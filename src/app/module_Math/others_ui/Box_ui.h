// A message over a movie screen.
#pragma once

#include "app/module_Math/others_ui/ClosingPopup.h"

namespace app::module_Math::others_ui {

// Shows a given text in a popup that can be closed. The text waits in _text until the movie's
// field exists to take it.
class Box_ui final : public ClosingPopup {
 public:
  explicit Box_ui(std::string text) : _text(std::move(text)) {}

 private:
  void AbstractAdd() override { addScreenMovie("/others_ui/box"); }
  void AbstractIndeControl() override {
    ClosingPopup::AbstractIndeControl();
    _ui->text("txt").setText(_text);
  }

  std::string _text;
};

}  // namespace app::module_Math::others_ui
