// The window in which a profile photo is framed.
#include "kit/Kit.h"

namespace kit {
namespace {

constexpr Rect frame{440, 130, 400, 400};
constexpr Rect hint{340, 28, 600, 68};
constexpr Rect bar{150, 574, 980, 116};
constexpr Color shade = 0x2B2118;

// Layers go from back to front: backdrop, picture, a shade of 0.6, then the frame. The frame is
// filled white and hides the shaded picture, so what is seen inside must come from the empty
// `n34`, which lies above it at exactly the frame's place.
Component view() {
  Component window = Component(windowFrame).solid();
  window.add(Component::graph(windowFrame, shade.lighter(0.15))).stretched();
  // Code puts the picture here. Only the preview in the frame shows it undimmed.
  window.add(Component::graph(windowFrame, shade.withAlpha(0.6))).stretched().passive();
  window.add(Component::graph(frame.grown(6), Style(colors::white).outlined(colors::sun, 6), 6))
      .passive();
  window.add("n34", Component(frame)).passive();
  window.add(panel(hint, colors::cream, hint.height / 2)).passive();
  window.add(Text("拖动照片，把小脸放进方框里", hint, 32, colors::ink));

  const double middle = bar.centre().y;
  // The track runs from x = 430 to 850, and the two signs stand 22 beyond its ends.
  const Rect track = Rect::around(bar.centre(), {420, 64});
  window.add(panel(bar));
  window.add(glyph(Glyph::Minus, 30, colors::ink), {track.x - 22, middle});
  window.add("slider", widgets::slider(track, 0, 100, 50));
  window.add(glyph(Glyph::Plus, 30, colors::ink), {track.right() + 22, middle});
  // `x` is the middle of a key. At 120 from the bar's end, half of 190 leaves 25 free.
  const auto key = [&](double x) { return Rect::around({x, middle}, {190, 80}); };
  window.add("Btn_back", widgets::labelButton(key(bar.x + 120), "返回", colors::blue));
  window.add("Btn_sure", widgets::labelButton(key(bar.right() - 120), "保存", colors::green));
  return window;
}

const Recipe upload("windows/UploadHead", [](Site& site) {
  // As large as the frame, 400 by 400, but with its own corner as origin.
  Component holder = Component(Rect{{}, frame.size()}).solid();
  holder.add("simg", Component::image(holder.bounds(), Fit::Stretch))
      .anchored(Anchor::Start, Anchor::Start);
  site.package("UploadHead.zip", Package("UploadHead", view()).add("sprite", holder));
});

}  // namespace
}  // namespace kit
