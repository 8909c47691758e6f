#include "app/module_Math/Keyboard_ui.h"

#include "platform/base/Text.h"

namespace app::module_Math {

void Keyboard_ui::AbstractIndeControl() {
  _ui->setScale(1);
  addEvent(*_ui, events::click, &Keyboard_ui::onClick);
}

void Keyboard_ui::exit() {
  currentText = nullptr;
  close();
}

void Keyboard_ui::onClick(PointerEvent& event) {
  event.stopPropagation();
  const std::string_view name = event.object().name();
  const std::string_view word = name.substr(0, name.find('_'));
  if (!currentText || name.substr(word.size()) != keypad::suffix) {
    return;
  }
  const std::string& text = currentText->text();
  const auto* key = std::ranges::find(keypad::keys, word, &keypad::Key::word);
  if (word == keypad::eraser) {
    currentText->setText(withoutLastCharacter(text));
  } else if (key != std::end(keypad::keys) && characterCount(text) < maxCharacters) {
    currentText->setText(text + key->character);
  }
  raise(CURSOR_UPDATE);
}

}  // namespace app::module_Math
