// What the screens of the arithmetic drills have in common.
#pragma once

#include "kit/Kit.h"

namespace kit::drills {

inline constexpr Color rainbow[] = {colors::blue,   colors::green, colors::orange,
                                    colors::purple, colors::red,   0x2FB8B0};
inline constexpr Color dimming{0x2B2118, 0.55};

constexpr Color rainbowAt(int index) {
  return rainbow[index % std::size(rainbow)];
}

/// The name and the colour of one of the four operations.
struct Operation {
  const char* name;
  const char* sign;
  Color color;
};
inline constexpr Operation operations[] = {{"加法", "+", colors::green},
                                           {"减法", "-", colors::blue},
                                           {"乘法", "×", colors::orange},
                                           {"除法", "÷", colors::purple}};

/// The site's paths for a drill's movie and for a sound.
std::string moviePath(const std::string& name);
std::string soundPath(const std::string& name);

/// A backdrop without props, for screens whose panels leave only its edges in sight.
Art lawn();

/// The middle of a cell in a grid that is filled row by row around `centre`.
Point cellOf(int index, int count, int columns, Point centre, Size pitch);

/// A coloured card around the origin, with `face` in a window above its title.
Timeline card(const std::string& title, const Art& face, Size size, Color color);
/// "+", "-", "×" or "÷" in thick strokes, in a square of `size` around the origin.
Art sign(std::string_view text, double size, Color color);
/// A white pill with a picture at its left end and the text field `name`.
void addReadout(Timeline& clip, const std::string& name, const std::string& text, Rect box,
                const Art& icon, Color color = colors::ink);
void addClock(Timeline& clip, const std::string& name, Rect box);
/// The blinking caret "cursor_mc", narrow enough to hide off the board's left edge.
void addCaret(Timeline& screen);

/// A wide card for a kind of question: its title, and a typical one of the formulas that `draw`
/// gives. Up to eight stand on a page, between the two arrows.
Timeline exampleCard(const std::string& title, const std::function<std::string()>& draw,
                     Color color);
Point exampleCardPlace(int index, int count);
inline constexpr Point previousPagePlace{66, 440};
inline constexpr Point nextPagePlace{1214, 440};

/// A label and a drop-down's combo clip with their upper left corner at `at`, and the entries that
/// go with it.
inline constexpr Size comboSize{300, 70};
void addLabelledCombo(Timeline& clip, const std::string& name, const std::string& label, Point at);
void offerComboEntries(Movie& movie);

}  // namespace kit::drills
