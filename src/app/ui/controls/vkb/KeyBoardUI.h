// The panel of the on-screen keyboard: the caption strip and the keys of one layout, as wide as the
// stage. It switches layouts by itself, and sends every other key as `KeyBoardEvent::UPDATE`.
#pragma once

#include "app/ui/controls/vkb/IKey.h"
#include "app/ui/controls/vkb/InputArea.h"
#include "app/ui/controls/vkb/KeyBoardEvent.h"
#include "app/ui/controls/vkb/KeyBoardTypes.h"

namespace app::controls::vkb {

class KeyBoardUI final : public Container {
  Shape& bg = add<Shape>();
  Container& keyholder = add<Container>();

 public:
  KeyBoardUI() { setName("keyboard"); }

  /// Without a name, builds the current layout again.
  void build(const std::string& layout = {});
  void changeLayout(const std::string& keyText);
  /// A physical key moves the highlight, or presses the key that has it.
  void KeyEvent(const platform::KeyEvent& event);

  InputArea& inputArea = add<InputArea>();

 private:
  void buildRow(const KeyRow& records, double top, double stageWidth);

  std::string currentType = KeyBoardTypes::ALPHABETS_LOWER;
  // The keyboard's own names for its rows and its last key, reserved though they are.
  std::vector<std::vector<IKey*>> _AllKey;  // NOLINT(bugprone-reserved-identifier)
  IKey* _LastKey = nullptr;                 // NOLINT(bugprone-reserved-identifier)
  int _row = -1;
  int _column = -1;
};

}  // namespace app::controls::vkb
