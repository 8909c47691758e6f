/*
 * Builds the keys of a layout as rows of `IKey` and turns presses into layout changes or `UPDATE`
 * events. Taps and Enter on the highlighted key go through the key's click handler, typed
 * characters through `typeCharacter`, and both end in `changeLayout`. `build` has to run before
 * arrows or characters are handled, since they look into `_AllKey`, and every build drops the
 * highlight.
 */
#include "app/ui/controls/vkb/KeyBoardUI.h"

#include <algorithm>
#include <array>

#include "app/ui/controls/vkb/KeyFactory.h"
#include "platform/base/Loop.h"
#include "platform/display/Stage.h"

namespace app::controls::vkb {
namespace {

constexpr double baseWidth = 800;
constexpr double margin = 20;
constexpr double gap = 10;

// Sends the key a pointer event at its own centre, so that the physical keyboard lights and
// presses it as a pointer would.
void point(IKey& key, EventType<PointerEvent> type) {
  key.dispatch(PointerEvent(type, key.stageBounds().centre(), false));
}

}  // namespace

void KeyBoardUI::build(const std::string& layout) {
  if (!layout.empty()) {
    currentType = layout;
  }
  keyholder.removeChildren();
  // Plain pointers to keys that the row containers own: they must go together with the keys.
  _AllKey.clear();
  _LastKey = nullptr;
  // From here the first arrow, whichever it is, lands on the first key of the top row.
  _row = _column = -1;

  const double stageWidth = Stage::current().size().width;
  double top = InputArea::stripHeight + margin;
  for (const KeyRow& row : layoutNamed(currentType)) {
    buildRow(row, top, stageWidth);
    top += row.front().h + gap;
  }
  // Four rows of 60 start at 220 and leave `top` at 500; without the last gap and with the margin
  // the bottom is 510.
  const double bottom = top - gap + margin;
  bg.clear();
  bg.fill(Path::rect({0, InputArea::stripHeight, stageWidth, bottom - InputArea::stripHeight}),
          {0x000000});
  inputArea.setWidth(stageWidth);
}

void KeyBoardUI::buildRow(const KeyRow& records, double top, double stageWidth) {
  auto& row = keyholder.add<Container>();
  auto& built = _AllKey.emplace_back();
  double left = 0;
  for (const auto& [text, base, height, kind] : records) {
    // On a stage 800 wide a 70 key becomes 70 × 760 / 800 = 66.5, cut to 66. Ten of them with nine
    // gaps take 750, so the row starts at 25.
    const double width = std::trunc(base * (stageWidth - 2 * margin) / baseWidth);
    const auto key = KeyFactory::getKey(text, {width, height}, kind, KeyFactory::iconOf(text));
    key->setX(left);
    key->on(events::click, *this, [this, pressed = key->kid] {
      // Not within the click, since a layout key takes itself off the panel.
      Loop::current().after(1, *this, [this, pressed] { changeLayout(pressed); });
    });
    row.addChild(key);
    built.push_back(key.get());
    left += width + gap;
  }
  row.setPosition({(stageWidth - (left - gap)) / 2, top});
}

void KeyBoardUI::changeLayout(const std::string& keyText) {
  if (keyText == functionKeys::shift) {
    const bool isLower = currentType == KeyBoardTypes::ALPHABETS_LOWER;
    build(isLower ? KeyBoardTypes::ALPHABETS_UPPER : KeyBoardTypes::ALPHABETS_LOWER);
  } else if (keyText == functionKeys::digits) {
    build(KeyBoardTypes::NUMERIC);
  } else if (keyText == functionKeys::signs) {
    build(KeyBoardTypes::NUMERIC_ALT);
  } else if (keyText == functionKeys::letters) {
    build(KeyBoardTypes::ALPHABETS_LOWER);
  } else {
    dispatch(KeyBoardEvent(KeyBoardEvent::UPDATE, keyText));
  }
}

void KeyBoardUI::KeyEvent(const platform::KeyEvent& event) {
  if (event.code == keys::enter) {
    if (_LastKey) {
      point(*_LastKey, events::click);
    }
    return;
  }
  if (event.code == keys::backspace) {
    typeCharacter(functionKeys::erase);
    return;
  }
  const bool isArrow = event.code == keys::left || event.code == keys::right ||
                       event.code == keys::up || event.code == keys::down;
  if (!isArrow) {
    return;
  }
  _row += (event.code == keys::down ? 1 : 0) - (event.code == keys::up ? 1 : 0);
  _column += (event.code == keys::right ? 1 : 0) - (event.code == keys::left ? 1 : 0);
  // `highlight` uses the row as an index before it checks anything, so it is clamped here.
  _row = std::clamp(_row, 0, static_cast<int>(_AllKey.size()) - 1);
  highlight(_row, _column);
}

void KeyBoardUI::highlight(int row, int column) {
  _row = row;
  // Stored after the clamp: going down from column 9 to a row of nine keys gives 8, and going up
  // again stays at 8.
  _column = std::clamp(column, 0, static_cast<int>(_AllKey[_row].size()) - 1);
  if (_LastKey) {
    point(*_LastKey, events::out);
  }
  _LastKey = _AllKey[_row][_column];
  point(*_LastKey, events::over);
}

bool KeyBoardUI::findKey(std::string_view text, int& row, int& column) const {
  for (std::size_t r = 0; r < _AllKey.size(); ++r) {
    for (std::size_t c = 0; c < _AllKey[r].size(); ++c) {
      if (_AllKey[r][c]->kid == text) {
        row = static_cast<int>(r);
        column = static_cast<int>(c);
        return true;
      }
    }
  }
  return false;
}

bool KeyBoardUI::typeCharacter(std::string_view character) {
  const std::string_view text = character == " "    ? functionKeys::space
                                : character == "\t" ? functionKeys::tab
                                                    : character;
  int row = 0;
  int column = 0;
  if (!findKey(text, row, column)) {
    // The layouts that the keyboard's own keys lead to; the number pad leads nowhere.
    if (currentType == KeyBoardTypes::NUMBER_PAD) {
      return false;
    }
    const auto holds = [&](const char* layout) {
      return std::ranges::any_of(layoutNamed(layout), [&](const KeyRow& keys) {
        return std::ranges::any_of(keys, [&](const KeyRecord& key) { return key.c == text; });
      });
    };
    static constexpr std::array reachable{KeyBoardTypes::ALPHABETS_LOWER,
                                          KeyBoardTypes::ALPHABETS_UPPER, KeyBoardTypes::NUMERIC,
                                          KeyBoardTypes::NUMERIC_ALT};
    // The first match wins; "A" typed on the lower-case layout brings up the upper-case one, which
    // then stays.
    const auto* layout = std::ranges::find_if(reachable, holds);
    if (layout == reachable.end()) {
      return false;
    }
    build(*layout);
    // The build has replaced all keys, so the position must be looked up anew.
    findKey(text, row, column);
  }
  highlight(row, column);
  // At once rather than a millisecond later as a tap: the key stays on the panel, and the next
  // character may come within the same handling.
  changeLayout(_LastKey->kid);
  return true;
}

}  // namespace app::controls::vkb
