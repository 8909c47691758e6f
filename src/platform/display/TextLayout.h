// Text formats, measuring, and laying text out in a box.
#pragma once

#include <string>

#include "platform/display/Drawable.h"

namespace platform {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// The handwriting face of the blackboard. Every other font name stands for the application's face.
inline constexpr const char* handwritingFont = "handwriting";

struct TextFormat {
  std::string font;
  double size = 24;
  Color color;
  bool bold = false;
  Align align = Align::Left;
  double letterSpacing = 0;
  /// Extra room between lines.
  double leading = 0;
};

struct TextBox {
  Size size;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  bool wraps = false;
  /// Text that is too large for the box is made smaller.
  bool shrinks = false;
  std::optional<Color> border;
  std::optional<Color> background;
};

/// A text laid out in its box.
class TextLayout : public Drawable {
 public:
  /// With `caret`, a caret shows before that character and the line scrolls to keep it in the box.
  static Ptr<const TextLayout> make(const std::string& text, const TextFormat& format,
                                    const TextBox& box, std::optional<int> caret = {},
                                    bool caretIsLit = true);
  /// The extent of the text itself, in the box's coordinates.
  virtual Rect textBounds() const = 0;
  /// The character before which a press at `x` puts the caret.
  virtual int characterAt(double x) const = 0;

 protected:
  using Drawable::Drawable;
};

/// With `wrapWidth` above 0, lines break to fit it.
Size measureText(const std::string& text, const TextFormat& format, double wrapWidth = 0);
/// The characters of `text` that the font cannot draw.
std::string missingGlyphs(const std::string& text, const TextFormat& format);
/// One line as SVG path data, its left end at x 0 and the middle of its characters at y 0.
std::string textOutline(const std::string& text, const TextFormat& format);
/// The text of simple HTML, without its tags.
std::string plainTextOf(const std::string& html);
/// Makes sure that the application's fonts are there; throws std::runtime_error when not.
void registerFonts();
/// Opens the application's face for the calling thread, as the toolkit keeps fonts for each: the
/// first text laid out would otherwise wait a millisecond for that.
void openFaces();

}  // namespace platform
