/*
 * Draws the buttons, keys, marks and banners of the screens from plain shapes, laid one over
 * another. Depth comes from a darker shape set a little lower, which shows beneath the coloured
 * face as a lip. Pictures around the origin become buttons through `button`, while the `add`
 * functions put finished pieces on a screen, the banner before its text so that it lies beneath.
 * Text that does not fit stops the build, at once for a key and on writing for a banner.
 */
#include "kit/Theme.h"

#include "kit/sound/Reading.h"

namespace kit {
namespace {

// A key takes the lip out of its own height; a panel lets it hang below its box, where the caller
// must leave room.
constexpr double lip = 8;

Color lipOf(Color color) {
  return color == colors::cream || color == colors::white ? colors::sand : color.darker(0.18);
}

// Keeps 30 units clear at either end, which leaves 880 of the banner's 940. A longer text wraps,
// and then has to fit the height.
Text bannerText(const std::string& value, Color color) {
  const Rect box{promptBanner.x + 30, promptBanner.y, promptBanner.width - 60, promptBanner.height};
  return Text(value, box, promptSize, color).wrapping(0);
}

}  // namespace

// The enum's value is the index, so a new `Glyph` needs its outline at the same position.
Art glyph(Glyph glyph, double size, Color color) {
  // On a square of 100, in the order of `Glyph`.
  constexpr const char* outlines[] = {
      "M38 0H-36M-4 -34L-38 0L-4 34",
      "M16 -36L-20 0L16 36",
      "M-16 -36L20 0L-16 36",
      "M-36 -32L-4 0L-36 32M6 -32L38 0L6 32",
      "M-22 -34L38 0L-22 34Z",
      "M-20 -32V32M20 -32V32",
      "M-36 4L-12 28L36 -28",
      "M-28 -28L28 28M28 -28L-28 28",
      "M32 16A35 35 0 1 1 26 -24M36 -40V-14H10",
      "M-40 -2L0 -36L40 -2M-27 -6V34H27V-6",
      "M-36 16L0 -20L36 16",
      "M-36 -16L0 20L36 -16",
      "M-34 0H34M0 -34V34",
      "M-34 0H34",
  };
  const Style style = glyph == Glyph::Play ? Style(color).outlined(color, 12)
                                           : stroke(color, glyph == Glyph::Again ? 16 : 20);
  return Art().path(outlines[static_cast<int>(glyph)], style).scaled(size / 100);
}

// At a diameter of 96 the rim is 4.8 and the lip has a radius of 45.6, set 7.2 lower. It ends at
// 52.8, so the picture reaches 4.8 below the disc proper.
Art disc(double diameter, Color color, const Art& face) {
  const double radius = diameter / 2;
  const double rim = std::max(3.0, diameter / 20);
  return Art()
      .circle({0, rim * 1.5}, radius - rim / 2, lipOf(color))
      .circle({}, radius, colors::white)
      .circle({}, radius - rim, color)
      .add(face);
}

// A key of 200 x 80 has its face from -40 to 32 and its lip from -32 to 40, with corners of 22.4.
Art keyFace(Size size, Color color) {
  const Rect box = Rect::around({}, size);
  const double radius = std::min(28.0, std::min(size.width, size.height) * 0.28);
  const double gloss = std::min(22.0, size.height * 0.18);
  return Art()
      .rect({box.x, box.y + lip, box.width, box.height - lip}, lipOf(color), radius)
      .rect({box.x, box.y, box.width, box.height - lip}, color, radius)
      .rect({box.x + radius * 0.55, box.y + gloss * 0.36, box.width - radius * 1.1, gloss},
            colors::white.withAlpha(0.28), gloss / 2);
}

Art labelledKey(const std::string& label, Size size, Color color, const std::string& pictureName) {
  Art art = keyFace(size, color);
  // Centred on the face, which lies half a lip above the middle of the key.
  Rect room = Rect::around({0, -lip / 2}, {size.width - 24, size.height - lip});
  if (!pictureName.empty()) {
    const double side = room.height * 0.76;
    const Point centre{room.x + side / 2, room.centre().y};
    art.circle(centre, side / 2, colors::white).add(picture(pictureName, side * 0.7), centre);
    room = {room.x + side + 6, room.y, room.width - side - 6, room.height};
  }
  // `size` counts bytes, so the larger letters go to one or two ASCII characters; a single Chinese
  // character takes three bytes and gets 0.44.
  const double wanted =
      room.height * (characterCount(label) <= 2 && label.size() <= 2 ? 0.58 : 0.44);
  // Measured at 100 and divided, this is the width per unit of letter size. The floor of 0.1 below
  // keeps an empty label from dividing by zero.
  const double width = measureText(label, {.size = 100}).width / 100;
  const double letterSize = std::min(wanted, room.width / std::max(width, 0.1));
  // Letters may shrink to 20 but no further. On a key 40 high the wanted size is 14.08, already
  // less, so there any shrinking is an error.
  if (letterSize < std::min(wanted, 20.0)) {
    throw BuildError('"', label, "\" overflows its button");
  }
  const bool isPale = color == colors::cream || color == colors::white || color == colors::sun;
  return art.text(label, room.centre(), letterSize, isPale ? colors::ink : colors::white);
}

Art rightMark(double diameter) {
  return disc(diameter, colors::green, glyph(Glyph::Check, diameter * 0.6));
}

Art wrongMark(double diameter) {
  return disc(diameter, colors::red, glyph(Glyph::Cross, diameter * 0.56));
}

Art groundShadow(double width) {
  return Art().ellipse({}, {width / 2, width / 9}, Color{0x000000, 0.14});
}

Art onGround(const Art& art) {
  const double width = art.bounds().width;
  return groundShadow(width * 0.95).add(art.standing(), Point{0, width / 40});
}

Art panel(Rect box, Color color, double cornerRadius) {
  return Art().rect(box.moved({0, lip}), lipOf(color), cornerRadius).rect(box, color, cornerRadius);
}

// The tail's root keeps 50 from either side, so the box must be at least 100 wide. In a box from
// 100 to 500, a speaker at 40 gets a tail rooted at 150.
Art bubble(Rect box, Point speaker, Color color) {
  const double root = std::clamp(speaker.x, box.x + 50, box.right() - 50);
  return panel(box, color, 30)
      .polygon({{root - 18, box.bottom() - 2}, {root + 18, box.bottom() - 2}, speaker},
               Style(color).outlined(color, 4));
}

Timeline roundButton(Glyph sign, Color color, double diameter) {
  return button(disc(diameter, color, glyph(sign, diameter * 0.54)));
}

Timeline labelButton(const std::string& label, Size size, Color color,
                     const std::string& pictureName) {
  return button(labelledKey(label, size, color, pictureName));
}

void addLeaveButton(Timeline& screen, const std::string& name) {
  screen.add(name, roundButton(Glyph::Back, colors::orange), leaveButtonPlace);
}

void addPrompt(Timeline& screen, const std::vector<std::string>& prompts, Banner banner,
               const std::string& name) {
  const bool isDark = banner == Banner::Dark;
  Text field = bannerText("", isDark ? colors::white : colors::ink);
  // The field stays empty; the prompts are only remembered, and are measured when the field is
  // written.
  for (const std::string& prompt : prompts) {
    field.mustFit(shown(prompt));
  }
  screen.add(
      panel(promptBanner, isDark ? Color{0x6B4F3A} : colors::cream, promptBanner.height / 2));
  screen.add(name, field);
}

void addTitle(Timeline& screen, const std::string& title) {
  screen.add(panel(promptBanner, colors::cream, promptBanner.height / 2));
  screen.add(bannerText(title, colors::ink));
}

}  // namespace kit
