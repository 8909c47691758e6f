// A box of a column problem, into which the child types one digit.
#pragma once

#include "facts/Namespaces.h"
#include "platform/display/TextField.h"

namespace app::module_Math::operationModule::shushi {

class TextBox final : public TextField {
 public:
  TextBox(double tx, double ty, double size, Color color = 255, const std::string& font = "黑体")
      : TextField({}, {.font = font, .size = size, .color = color, .align = Align::Centre},
                  {.size = {size, size + 4},
                   .verticalAlign = VerticalAlign::Middle,
                   .border = Color{0x3FA9F5},
                   .background = Color{0xFFFFFF}}) {
    setPosition({tx, ty});
    setTouchable(true);
    setPartOfParent(false);
    setEditable(true);
    setMaxCharacters(1);
    setAllowedCharacters("0-9");
    // Wherever the finger lands, the delete key is to take the digit away.
    on(events::press, *this, &TextField::moveCaretToEnd);
  }
};

}  // namespace app::module_Math::operationModule::shushi
