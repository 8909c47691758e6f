/*
 * Draws a key from three layers, face, highlight and label, and fades the highlight in and out as
 * the pointer enters and leaves. The key takes part in events as a whole, and `kid` keeps the text
 * by which the panel knows it.
 */
#include "app/ui/controls/vkb/IKey.h"

#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

namespace app::controls::vkb {
namespace {

constexpr double cornerRadius = 5;
constexpr Color highlightColor = 0x0099FF;
constexpr Timing highlightFade{100};

}  // namespace

IKey::IKey(const std::string& text, Size size, Ptr<const Drawable> icon, const Fill& face)
    : kid(text) {
  setName(text);
  setChildrenTouchable(false);
  const Rect box{{}, size};
  const Path outline = Path::rect(box, cornerRadius);
  add<Shape>().fill(outline, face);
  _highlight = &add<Shape>();
  _highlight->fill(outline, {highlightColor});
  _highlight->setAlpha(0);
  if (icon) {
    add<DisplayObject>(std::move(icon)).setPosition(box.centre());
  } else {
    add<TextField>(text,
                   TextFormat{.size = 30, .color = 0xFFFFFF, .bold = true, .align = Align::Centre},
                   TextBox{.size = size, .verticalAlign = VerticalAlign::Middle, .shrinks = true});
  }
  on(events::over, *this, [this] { fadeHighlight(1); });
  on(events::out, *this, [this] { fadeHighlight(0); });
}

void IKey::fadeHighlight(double alpha) {
  // Ends a fade still under way, so that two of them do not pull the alpha in opposite directions.
  _fading.reset();
  tweenAlpha(_fading, highlightFade, *_highlight, alpha);
}

}  // namespace app::controls::vkb
