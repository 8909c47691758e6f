/*
 * Types into the field that `currentText` points to, from clicks on the keypad or from a physical
 * keyboard. Both are reduced to the word of a key and end in `press`, which edits the text, keeps
 * its limit and raises `CURSOR_UPDATE`. `press` uses `currentText` unchecked, so its callers test
 * it first.
 */
#include "app/module_Math/Keyboard_ui.h"

#include <cctype>

#include "platform/base/Text.h"
#include "platform/display/Stage.h"

namespace app::module_Math {

void Keyboard_ui::AbstractIndeControl() {
  _ui->setScale(1);
  addEvent(*_ui, events::click, &Keyboard_ui::onClick);
  // A physical keyboard types through the keys of the keypad, so that their limits hold.
  addEvent(Stage::current(), events::textTyped, [this](TextEvent& event) {
    for (const char character : event.text) {
      // Keys are looked up in upper case, so a typed x finds the key X. The inner cast is needed
      // because `std::toupper` is undefined for negative values.
      const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
      const auto* key = std::ranges::find(keypad::keys, upper, &keypad::Key::character);
      if (key != std::end(keypad::keys) && currentText) {
        press(key->word);
        event.taken = true;
      }
    }
  });
  addEvent(Stage::current(), events::keyDown, [this](KeyEvent& event) {
    if (event.code == keys::backspace && currentText) {
      press(keypad::eraser);
    }
  });
}

void Keyboard_ui::exit() {
  currentText = nullptr;
  close();
}

void Keyboard_ui::onClick(PointerEvent& event) {
  event.stopPropagation();
  const std::string_view name = event.object().name();
  // The name is split at its first underscore: "ab_cd" gives the word "ab", and the rest, "_cd",
  // must equal the suffix.
  const std::string_view word = name.substr(0, name.find('_'));
  if (currentText && name.substr(word.size()) == keypad::suffix) {
    press(word);
  }
}

void Keyboard_ui::press(std::string_view word) {
  const std::string& text = currentText->text();
  const auto* key = std::ranges::find(keypad::keys, word, &keypad::Key::word);
  if (word == keypad::eraser) {
    currentText->setText(withoutLastCharacter(text));
  } else if (key != std::end(keypad::keys) && characterCount(text) < maxCharacters) {
    // At `maxCharacters` a further character is dropped, while the eraser, tested first, still
    // works.
    currentText->setText(text + key->character);
  }
  raise(CURSOR_UPDATE);
}

}  // namespace app::module_Math
