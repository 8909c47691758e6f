/*
 * Lays out the strip above the keys. The background is added first and so lies under both texts;
 * `setSize` redraws it and fits the typed line into the white box.
 */
#include "app/ui/controls/vkb/InputArea.h"

namespace app::controls::vkb {
namespace {

constexpr double inset = 10;
constexpr double boxTop = 90;
constexpr double boxHeight = 100;

TextFormat stripFormat() {
  return {.size = 20, .color = 0x000000, .bold = true};
}

}  // namespace

InputArea::InputArea()
    : fieldName(add<TextField>("", stripFormat())), targetField(add<TextField>("", stripFormat())) {
  fieldName.setName("fieldName");
  fieldName.setPosition({inset, inset});
  targetField.setName("targetField");
}

void InputArea::setSize(Size size) {
  // For a width of 800 the box is 780 by 100 at (10, 90), and ends 10 above the strip's lower
  // edge.
  const Rect box{inset, boxTop, size.width - 2 * inset, boxHeight};
  _background.clear();
  _background.fill(Path::rect({0, 0, size.width, stripHeight}), {0xDDDFE3});
  _background.fill(Path::rect({0, 0, size.width, 2}), {0x333333});
  _background.fill(Path::rect(box), {0xFFFFFF});
  const Rect line = box.grown(-inset);
  targetField.setPosition(line.origin());
  targetField.setBox({.size = line.size(), .wraps = true});
}

}  // namespace app::controls::vkb
