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
  /// An arrow moves the highlight and Enter presses the key that has it; backspace presses
  /// "{del}". Other keys type through `typeCharacter`, from the text that they give.
  void KeyEvent(const platform::KeyEvent& event);
  /// Presses the key that types this character, switching to the layout that has it when the
  /// keyboard offers one; false when no layout within reach has it.
  bool typeCharacter(std::string_view character);

  InputArea& inputArea = add<InputArea>();

 private:
  void buildRow(const KeyRow& records, double top, double stageWidth);
  /// Moves the highlight to the key at that row and column.
  void highlight(int row, int column);
  bool findKey(std::string_view text, int& row, int& column) const;

  std::string currentType = KeyBoardTypes::ALPHABETS_LOWER;
  // The keyboard's own names for its rows and its last key, reserved though they are.
  std::vector<std::vector<IKey*>> _AllKey;  // NOLINT(bugprone-reserved-identifier)
  IKey* _LastKey = nullptr;                 // NOLINT(bugprone-reserved-identifier)
  int _row = -1;
  int _column = -1;
};

}  // namespace app::controls::vkb
