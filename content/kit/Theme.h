// The colours, and the drawn pieces that every screen is made of.
#pragma once

#include "kit/Timeline.h"

namespace kit {

namespace colors {
inline constexpr Color ink = 0x4A3728;
inline constexpr Color cream = 0xFFF8E7;
/// The lip beneath something cream.
inline constexpr Color sand = 0xE6D3A3;
inline constexpr Color white = 0xFFFFFF;
inline constexpr Color sun = 0xFFC53D;
/// Go on, leave.
inline constexpr Color orange = 0xFF8A3D;
/// Right, passed.
inline constexpr Color green = 0x4CC26B;
/// Choices.
inline constexpr Color blue = 0x3FA9F5;
/// Wrong.
inline constexpr Color red = 0xF2635F;
inline constexpr Color purple = 0x9B7BF0;
inline constexpr Color grey = 0xC9CDD4;
inline constexpr Color blackboard = 0x2E6B57;
}  // namespace colors

enum class Glyph {
  Back,
  Previous,
  Next,
  Skip,
  Play,
  Pause,
  Check,
  Cross,
  Again,
  Home,
  Up,
  Down,
  Plus,
  Minus
};

// Pictures around the origin.
/// Fits a square of `size`.
Art glyph(Glyph glyph, double size, Color color = colors::white);
/// A disc with a white rim and a darker lip, with `face` on it.
Art disc(double diameter, Color color, const Art& face = {});
/// A glossy rounded key with a darker lip, which is part of its size.
Art keyFace(Size size, Color color);
/// A key with a white label, and a picture in a white disc to the left of it if one is named.
Art labelledKey(const std::string& label, Size size, Color color,
                const std::string& pictureName = {});
/// A green disc with a tick, or a red one with a cross.
Art rightMark(double diameter = 100);
Art wrongMark(double diameter = 100);
/// The soft shadow on the ground beneath something of this width.
Art groundShadow(double width);
/// The picture standing on the origin, on its shadow.
Art onGround(const Art& art);

/// A card with a lip beneath its box.
Art panel(Rect box, Color color = colors::cream, double cornerRadius = 34);
/// A speech bubble whose tail points at `speaker`, below it.
Art bubble(Rect box, Point speaker, Color color = colors::white);

// Buttons of movies, around the origin.
Timeline roundButton(Glyph glyph, Color color, double diameter = 96);
Timeline labelButton(const std::string& label, Size size, Color color,
                     const std::string& pictureName = {});

inline constexpr Point leaveButtonPlace{80, 72};
inline constexpr Rect promptBanner{170, 30, 940, 88};
inline constexpr double promptSize = 35;

/// The orange way out at the top left.
void addLeaveButton(Timeline& screen, const std::string& name = "exit_btn");

enum class Banner { Light, Dark };
/// The banner at the top with the text field `name`, in which each of `prompts` must fit. Where the
/// application sets a prompt in white, the banner is to be dark.
void addPrompt(Timeline& screen, const std::vector<std::string>& prompts,
               Banner banner = Banner::Light, const std::string& name = "tip_txt");
/// The same banner with a fixed title.
void addTitle(Timeline& screen, const std::string& title);

}  // namespace kit
