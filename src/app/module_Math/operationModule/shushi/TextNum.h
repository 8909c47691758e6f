// An operand or a sign of a column problem.
#pragma once

#include "facts/Namespaces.h"
#include "platform/display/TextField.h"

namespace app::module_Math::operationModule::shushi {

class TextNum final : public TextField {
 public:
  /// `Spacing` follows each character. The box's slack lies to the left of the text, so that the
  /// digits of right-aligned numbers stand in columns.
  TextNum(double size, double Spacing, const std::string& txt, Color color = 0,
          const std::string& font = "黑体")
      : TextField(txt, {.font = font,
                        .size = size,
                        .color = color,
                        .align = Align::Right,
                        .letterSpacing = Spacing}) {
    constexpr double slack = 3.5;
    setSize({textWidth() + slack, textHeight()});
    setTouchable(false);
  }
};

}  // namespace app::module_Math::operationModule::shushi
