/*
 * Has a text field filled from the one shared on-screen keyboard: attach closes the field to
 * direct editing, and a click opens the keyboard on it.
 */
#include "app/ui/controls/KeyboardInput.h"

#include "app/com/conf/Global.h"
#include "app/ui/controls/VirtualKeyBoard.h"

namespace app::controls {

void KeyboardInput::attach(TextField& field) const {
  field.setMaxCharacters(maxCharacters);
  field.setAllowedCharacters(allowedCharacters);
  field.setEditable(false);
  // The listener keeps its own copy of the settings, so this object may go before the field does.
  field.on(events::click, field, [input = *this, &field] { input.open(field); });
}

void KeyboardInput::attach(TextField& field, core::KeyManager& navigation) const {
  attach(field);
  navigation.Shortcuts(field, core::KeyObj::Type_INPUTVBK, {caption, layout});
}

void KeyboardInput::open(TextField& field) const {
  VirtualKeyBoard& keyboard = VirtualKeyBoard::getInstance();
  keyboard.init(Global().MainStage);
  keyboard.target({field, caption, layout});
}

}  // namespace app::controls
