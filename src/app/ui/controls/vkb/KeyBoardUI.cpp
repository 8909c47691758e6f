#include "app/ui/controls/vkb/KeyBoardUI.h"

#include "app/ui/controls/vkb/KeyFactory.h"
#include "platform/base/Loop.h"
#include "platform/display/Stage.h"

namespace app::controls::vkb {
namespace {

constexpr double baseWidth = 800;
constexpr double margin = 20;
constexpr double gap = 10;

void point(IKey& key, EventType<PointerEvent> type) {
  key.dispatch(PointerEvent(type, key.stageBounds().centre(), false));
}

}  // namespace

void KeyBoardUI::build(const std::string& layout) {
  if (!layout.empty()) {
    currentType = layout;
  }
  keyholder.removeChildren();
  _AllKey.clear();
  _LastKey = nullptr;
  _row = _column = -1;

  const double stageWidth = Stage::current().size().width;
  double top = InputArea::stripHeight + margin;
  for (const KeyRow& row : layoutNamed(currentType)) {
    buildRow(row, top, stageWidth);
    top += row.front().h + gap;
  }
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
  _row += (event.code == keys::down ? 1 : 0) - (event.code == keys::up ? 1 : 0);
  _column += (event.code == keys::right ? 1 : 0) - (event.code == keys::left ? 1 : 0);
  _row = std::clamp(_row, 0, static_cast<int>(_AllKey.size()) - 1);
  _column = std::clamp(_column, 0, static_cast<int>(_AllKey[_row].size()) - 1);
  if (_LastKey) {
    point(*_LastKey, events::out);
  }
  _LastKey = _AllKey[_row][_column];
  point(*_LastKey, events::over);
}

}  // namespace app::controls::vkb
