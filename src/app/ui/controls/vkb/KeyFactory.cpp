/*
 * Picks the class of a key by its kind and draws the icons of four function keys as white lines.
 * `iconOf` gives null for other texts, and `IKey` then writes the text instead.
 */
#include "app/ui/controls/vkb/KeyFactory.h"

#include "app/ui/controls/vkb/keys/DarkKey.h"
#include "app/ui/controls/vkb/keys/LightKey.h"

namespace app::controls::vkb {
namespace {

using Polyline = std::vector<Point>;

Ptr<const Drawable> lineIcon(const std::vector<Polyline>& lines) {
  Path path;
  for (const Polyline& line : lines) {
    // Each line starts afresh, without a stroke from the one before; it needs at least one point.
    path.moveTo(line.front());
    for (std::size_t index = 1; index < line.size(); ++index) {
      path.lineTo(line[index]);
    }
  }
  return makeDrawing(path, {}, Stroke{0xFFFFFF, 3.5});
}

}  // namespace

Ptr<IKey> KeyFactory::getKey(const std::string& text, Size size, KeyKind kind,
                             Ptr<const Drawable> icon) {
  if (kind == KeyKind::Dark) {
    return std::make_shared<DarkKey>(text, size, std::move(icon));
  }
  return std::make_shared<LightKey>(text, size, std::move(icon));
}

Ptr<const Drawable> KeyFactory::iconOf(const std::string& text) {
  if (text == functionKeys::erase) {
    // Points lie around (0, 0), which `IKey` places at the key's centre. A closed outline repeats
    // its first point at the end.
    return lineIcon({{{-24, 0}, {-10, -15}, {22, -15}, {22, 15}, {-10, 15}, {-24, 0}},
                     {{-2, -6}, {10, 6}},
                     {{10, -6}, {-2, 6}}});
  }
  if (text == functionKeys::shift) {
    return lineIcon({{{0, -17}, {17, 2}, {8, 2}, {8, 16}, {-8, 16}, {-8, 2}, {-17, 2}, {0, -17}}});
  }
  if (text == functionKeys::space) {
    return lineIcon({{{-36, -6}, {-36, 6}, {36, 6}, {36, -6}}});
  }
  if (text == functionKeys::tab) {
    return lineIcon({{{-20, 0}, {12, 0}}, {{1, -11}, {12, 0}, {1, 11}}, {{20, -13}, {20, 13}}});
  }
  return nullptr;
}

}  // namespace app::controls::vkb
