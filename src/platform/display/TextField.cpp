/*
 * Keeps a text with its format, box and typing state, and builds a TextLayout from them only when
 * one is asked for. A change of what shows ends in forgetLayout(), which drops the cached layout
 * and notes a change for the display; layout() then makes and stores the next one. Typing goes
 * through insert() or editWithKey() to edit(), which stores the text, moves the caret and raises
 * the changed event. The caret counts characters, not bytes, and moveCaret() keeps it between 0
 * and the length of the text.
 */
#include "platform/display/TextField.h"

#include <utility>

#include "platform/base/Loop.h"
#include "platform/base/Text.h"

namespace platform {

TextField::TextField(std::string text, TextFormat format)
    : TextField(std::move(text), std::move(format), {}) {
  _sizing = Sizing::FitsText;
}

TextField::TextField(std::string text, TextFormat format, TextBox box)
    : _text(std::move(text)), _format(std::move(format)), _box(box), _sizing(Sizing::Fixed) {
  setPartOfParent(false);
}

void TextField::setText(std::string text) {
  // The same text again leaves layout, caret and blinking alone, unless a styleText() format has
  // to go. moveCaretToEnd() also drops the layout, by way of moveCaret() and blink().
  if (text != _text || _style) {
    _text = std::move(text);
    _style.reset();
    moveCaretToEnd();
  }
}

void TextField::setNumber(double number) {
  setText(numberText(number));
}

std::string TextField::shownText() const {
  return _password ? std::string(characterCount(_text), '*') : _text;
}

void TextField::setFormat(TextFormat format) {
  _format = std::move(format);
  _style.reset();
  forgetLayout();
}

void TextField::setColor(Color color) {
  TextFormat format = _format;
  format.color = color;
  setFormat(format);
}

void TextField::styleText(TextFormat format) {
  _style = std::move(format);
  forgetLayout();
}

void TextField::setBox(TextBox box) {
  _box = box;
  setSizing(Sizing::Fixed);
}

void TextField::setSizing(Sizing sizing) {
  _sizing = sizing;
  forgetLayout();
}

void TextField::setSize(Size size) {
  _box.size = size;
  // FitsText would overwrite the size at the next layout, so it gives way to Fixed; FitsHeight
  // stays and goes on replacing the height.
  setSizing(_sizing == Sizing::FitsText ? Sizing::Fixed : _sizing);
}

void TextField::setEditable(bool editable) {
  _editable = editable;
  forgetLayout();
}

void TextField::setPassword(bool password) {
  _password = password;
  forgetLayout();
}

void TextField::setPlaceholder(std::string text) {
  _placeholder = std::move(text);
  forgetLayout();
}

void TextField::setAllowedCharacters(std::string_view set) {
  _allowed = decodeUtf8(set);
}

void TextField::forgetLayout() {
  _layout.reset();
  display::noteChange();
}

Ptr<const TextLayout> TextField::layout() const {
  if (_layout) {
    return _layout;
  }
  TextFormat format = _style.value_or(_format);
  std::string shown = shownText();
  std::optional<int> caret;
  if (_focused && _editable) {
    // The composition shows at the caret without being part of _text: "abcd" with the caret at 2
    // and "xy" being composed gives "abxycd", with the caret at 4.
    shown = characters(shown, 0, _caret) + _composition + characters(shown, _caret);
    caret = _caret + characterCount(_composition);
  } else if (shown.empty() && !_placeholder.empty()) {
    shown = _placeholder;
    format.color.alpha *= 0.45;
  }
  TextBox box = _box;
  if (_sizing == Sizing::FitsText) {
    box.wraps = false;
    box.size = measureText(shown, format);
  } else if (_sizing == Sizing::FitsHeight) {
    box.size.height = measureText(shown, format, box.wraps ? box.size.width : 0).height;
  }
  return _layout = TextLayout::make(shown, format, box, caret, _caretIsLit);
}

void TextField::setFocused(bool focused) {
  _focused = focused;
  _composition.clear();
  moveCaretToEnd();
}

void TextField::moveCaretToEnd() {
  moveCaret(characterCount(_text));
}

void TextField::placeCaret(Point stagePosition) {
  moveCaret(_box.wraps ? characterCount(_text) : layout()->characterAt(fromStage(stagePosition).x));
}

void TextField::moveCaret(int caret) {
  _caret = std::clamp(caret, 0, characterCount(_text));
  // blink() flips this to lit, so a caret that has just moved shows for a full half period.
  _caretIsLit = false;
  _blinking.reset();
  blink();
}

void TextField::blink() {
  constexpr Millis halfPeriod = 500;
  _caretIsLit = !_caretIsLit;
  forgetLayout();
  if (_focused && _editable) {
    Loop::current().after(halfPeriod, _blinking, [this] { blink(); });
  }
}

bool TextField::allows(char32_t character) const {
  for (std::size_t at = 0; at < _allowed.size(); ++at) {
    // In "0-9." the first turn takes '0' to '9' and skips to the '9', and the next takes '.'
    // alone. A '-' at the end stands for itself.
    const bool isRange = at + 2 < _allowed.size() && _allowed[at + 1] == '-';
    const char32_t first = _allowed[at];
    at += isRange ? 2 : 0;
    if (character >= first && character <= _allowed[at]) {
      return true;
    }
  }
  return _allowed.empty() && character >= ' ' && character != 0x7F;
}

void TextField::insert(std::string_view typed) {
  std::u32string text = decodeUtf8(_text);
  int caret = std::min<int>(_caret, std::ssize(text));
  for (const char32_t character : decodeUtf8(typed)) {
    // Refused characters are left out one by one: with a limit of 5, typing "xyz" after "abc" adds
    // "xy".
    if (allows(character) && (_maxCharacters == 0 || std::ssize(text) < _maxCharacters)) {
      text.insert(caret++, 1, character);
    }
  }
  edit(text, caret);
}

void TextField::setComposition(std::string text) {
  _composition = std::move(text);
  forgetLayout();
}

void TextField::editWithKey(int code) {
  std::u32string text = decodeUtf8(_text);
  if (code == keys::backspace && _caret > 0) {
    edit(text.erase(_caret - 1, 1), _caret - 1);
  } else if (code == keys::erase) {
    edit(text.erase(_caret, 1), _caret);
  } else if (code == keys::left || code == keys::right) {
    moveCaret(_caret + (code == keys::left ? -1 : 1));
  } else if (code == keys::home || code == keys::end) {
    moveCaret(code == keys::home ? 0 : static_cast<int>(text.size()));
  }
}

void TextField::edit(const std::u32string& text, int caret) {
  // The text must be stored first, as moveCaret() clamps against it. The event comes last, so that
  // its listeners find text and caret in step.
  const std::string before = std::exchange(_text, encodeUtf8(text));
  moveCaret(caret);
  if (_text != before) {
    raise(events::changed);
  }
}

}  // namespace platform
