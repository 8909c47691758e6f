// The answer keypad. Its owner waits for `MODULE_INTO_STAGE`, takes `ui()` into its own movie,
// where it lies at `keypad::area`, and names the field that the keys type into.
#pragma once

#include "app/core/Math_core/AbstractIndeGUI.h"
#include "facts/module_Math/Keypad.h"

namespace app::module_Math {

class Keyboard_ui final : public core::Math_core::AbstractIndeGUI {
 public:
  /// Sent after every key, whether or not the text has changed.
  static constexpr EventType<> CURSOR_UPDATE{"更新光标位置"};

  const Ptr<Movie>& ui() const { return _ui; }
  /// Goes without an event; one that is still loading never turns up.
  void exit() override;

  /// With none, the keys do nothing.
  Ptr<TextField> currentText;
  /// An owner whose answers are longer raises this.
  int maxCharacters = 3;

 private:
  void AbstractAdd() override { addScreenMovie("/keyboard"); }
  void AbstractIndeControl() override;
  void onClick(PointerEvent& event);
  /// The key of that word, as a tap on it; `currentText` must be set.
  void press(std::string_view word);
};

}  // namespace app::module_Math
