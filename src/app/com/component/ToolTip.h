// A small tip box that fades in above the pointer, follows it while it stays on a target, and fades
// out and leaves the stage when it goes off the target.
#pragma once

#include "facts/Namespaces.h"
#include "platform/base/Loop.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace app::com::component {

class ToolTip final : public Container {
 public:
  /// The top and the bottom of the box's gradient.
  using Colors = std::array<Color, 2>;

  ToolTip();

  /// `title` and `content` are simple HTML. Not to be called while the tip is on the stage.
  void show(DisplayObject& p, const std::string& title, const std::string& content = {});
  void hide();

  // These take effect at the next `show`.
  void tipWidth(double width) { _defaultWidth = width; }
  /// A format without a font takes "_sans", as the tip's own formats do.
  void titleFormat(TextFormat format) { _titleFormat = withFont(std::move(format)); }
  void contentFormat(TextFormat format) { _contentFormat = withFont(std::move(format)); }
  /// Where the box stands from the pointer. Throws std::invalid_argument for any text but "right",
  /// "left" and "center".
  void align(const std::string& side);
  void delay(Millis delay) { _delay = delay; }
  void hook(bool enabled) { _hookEnabled = enabled; }
  void hookSize(double size) { _hookSize = size; }
  void cornerRadius(double radius) { _cornerRadius = radius; }
  void colors(Colors colors) { _bgColors = colors; }
  void autoSize(bool fitsTexts) { _autoSize = fitsTexts; }

 private:
  static constexpr double _buffer = 10;

  static TextFormat withFont(TextFormat format) {
    if (format.font.empty()) {
      format.font = "_sans";
    }
    return format;
  }

  TextField& addText(const std::string& html, const TextFormat& format, double y);
  double hookOffset(double boxWidth) const;
  Path outline(Size box) const;
  Point aim() const;
  void follow();
  void cleanUp();

  TextFormat _titleFormat{.font = "_sans", .size = 20, .color = 0x333333, .bold = true};
  TextFormat _contentFormat{.font = "_sans", .size = 14, .color = 0x333333};
  double _defaultWidth = 200;
  std::string _align = "center";
  double _cornerRadius = 12;
  bool _autoSize = false;
  bool _hookEnabled = false;
  Millis _delay = 0;
  double _hookSize = 10;
  Colors _bgColors{0xFFFFFF, 0x9C9C9C};

  /// Of the tip that is showing; the hook is part of the height.
  Size _shownSize;
  double _hookOffSet = 0;
  Scope _showing{*this};
  /// The wait before the fade-in, or the fade that is running.
  Scope _fading{*this};
};

}  // namespace app::com::component

namespace app::com::utils::UtilHelp {

/// Shows a tip in the application's style for `obj`.
void createToolTip(DisplayObject& obj, const std::string& title, const std::string& content = {},
                   const std::optional<TextFormat>& tf = {},
                   const std::optional<TextFormat>& cf = {},
                   std::optional<component::ToolTip::Colors> boxColors = {});

}  // namespace app::com::utils::UtilHelp
