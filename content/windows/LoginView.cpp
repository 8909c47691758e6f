// The start screen: 豆豆 climbs a stair of numbers towards the trophy, above the four ways in.
#include "kit/Kit.h"

namespace kit {
namespace {

// Needs at least `stepCount` colours, since the stair and the title tiles index it without a
// check.
constexpr Color rainbow[] = {colors::red, colors::orange, colors::green, colors::blue,
                             colors::purple};
constexpr int stepCount = 5;
constexpr double groundLine = 548;

/// The box of a step, counted from 0.
Rect step(int index) {
  // The steps stand on the ground line and grow upwards: heights 116, 172, 228, 284 and 340,
  // starting at x 500, 630, 760, 890 and 1020. Each is 6 narrower than its pitch, which leaves a
  // gap.
  constexpr Point foot{500, groundLine};
  constexpr double width = 130;
  const double height = 116 + 56 * index;
  return {foot.x + index * width, foot.y - height, width - 6, height};
}

Point topOf(Rect box) {
  // Slightly below the upper edge, so that a figure placed here seems to stand on the step and not
  // to float above it.
  return {box.centre().x, box.y + 4};
}

Art landscape() {
  // From far to near, as each hill covers the foot of the one before.
  return sky()
      .add(hill(400, 50, 0xBDE8A4))
      .add(hill(490, -30, 0x95D878))
      .add(hill(650, 14, 0x7CCB62));
}

Art stair() {
  Art art = groundShadow(760).scaled(1, 0.3).moved({step(2).centre().x, groundLine});
  for (int index = 0; index < stepCount; ++index) {
    const Rect box = step(index);
    const Color color = rainbow[index];
    const Point badge{box.centre().x, box.y + 41};
    // The darker box is the full height and the lighter one 8 shorter, so a dark edge remains at
    // the foot.
    art.rect(box, color.darker(0.16), 18)
        .rect({box.x, box.y, box.width, box.height - 8}, color, 18)
        .circle(badge, 28, colors::white)
        .text(concat(index + 1), badge, 42, color.darker(0.16), Face::Bold);
    // A step has as many dots as its number says. Dots are 34 apart while steps grow by 56, so the
    // column always fits: on the first step it ends at 100 of 116, on the last at 236 of 340.
    for (int dot = 0; dot <= index; ++dot) {
      art.circle(badge + Point{0, 48 + dot * 34}, 11, colors::white.withAlpha(0.55));
    }
  }
  return art;
}

Art meadowLife() {
  struct Prop {
    const char* name;
    double size;
    Point at;
  };
  constexpr Prop props[] = {{"deciduous-tree", 210, {110, 520}},
                            {"evergreen-tree", 150, {1212, 520}},
                            {"mushroom", 54, {226, 552}},
                            {"tulip", 56, {300, 500}}};
  Art art;
  for (const auto& [name, size, at] : props) {
    art.add(onGround(picture(name, size)), at);
  }
  return art;
}

/// Everything that stands still or moves by itself: four seconds of play, then a long pause, since
/// a screen that is left alone should cost next to nothing.
Timeline scene() {
  constexpr Point titleStart{130, 128};
  constexpr double tilePitch = 132;
  constexpr Rect slogan{140, 224, 508, 60};
  // The movement is meant to end within this part of the loop; the other twelve seconds are still.
  constexpr int playing = framesIn(4);
  Timeline clip(framesIn(16));
  const auto drift = [&](double width, Point at) {
    const int half = playing / 2;
    // The second move undoes the first, so the cloud is back at its start when the loop begins
    // again and does not jump.
    clip.add(cloud(width), at).moveBy(1, half, {18, 0}).moveBy(half, playing, {-18, 0});
  };
  drift(110, {900, 56});
  drift(80, {1190, 250});
  // Plants and stair are one drawing and go in before the title and figures, which therefore lie
  // in front.
  clip.add(meadowLife().add(stair()));
  for (int index = 0; index < stepCount; ++index) {
    const Color color = rainbow[index];
    const Art tile =
        Art()
            .rect(Rect::around({}, {128, 136}), colors::white, 34)
            .add(keyFace({116, 124}, color))
            .text(characters("数学小阶梯", index, 1), {0, -2}, 82, colors::white, Face::Bold);
    // Odd tiles sit 10 lower and lean the other way, and each hops 5 frames after its neighbour,
    // so a wave runs through the word. The tiles' centres run from 130 to 658, with the slogan
    // centred below at 394.
    clip.add(tile, titleStart + Point{index * tilePitch, index % 2 * 10})
        .turned(index % 2 == 0 ? -4 : 4)
        .hop(10 + index * 5, 16);
  }
  clip.add(panel(slogan, colors::cream, slogan.height / 2)
               .text("和豆豆一起，一步一步学数学", slogan.centre(), 32, colors::ink));
  clip.add(onGround(picture("rabbit", 96).mirrored()), {410, groundLine + 6}).hop(60, 30);
  clip.add(picture("baby-chick", 72).mirrored().standing(), topOf(step(0))).hop(76, 24);
  // Two hops a loop, not one after another.
  constexpr double mascotSize = 190;
  // The shadow is an element of its own, so it stays on the step while the mascot hops.
  clip.add(groundShadow(mascotSize * 0.72), topOf(step(2)) - Point{0, 3});
  clip.add(mascot(Mood::Cheering, mascotSize), topOf(step(2)))
      .hop(90, mascotSize / 6, 15)
      .hop(106, mascotSize / 10, 12);
  clip.add(picture("star", 64), topOf(step(3)) - Point{0, 56}).pulse(40).pulse(96);
  // The glow goes in before the trophy to lie behind it, and both start to move at frame 84.
  clip.add(Art().circle({}, 84, colors::white.withAlpha(0.35)).circle({}, 66, 0xFFF3C4),
           topOf(step(4)) - Point{0, 88})
      .pulse(84, 1.1, 24);
  clip.add(picture("trophy", 124).standing(), topOf(step(4))).sway(84, 5);
  return clip;
}

const Recipe startScreen("windows/LoginView", [](Site& site) {
  constexpr Rect first{40, 586, 372, 116};
  constexpr Size other{256, 100};
  constexpr double gap = 20;
  const auto place = [&](int index) {
    // Measured from the first button's right end and lower edge: the others start at 432, 708 and
    // 984, and all four end at y 702 although the first is taller.
    return Rect{{first.right() + gap + index * (other.width + gap), first.bottom() - other.height},
                other};
  };
  Component view = widgets::screen(landscape());
  view.add(scene()).passive();
  view.add("Btn_Visition", widgets::labelButton(first, "游客体验", colors::orange, "rocket"));
  view.add("Btn_Login", widgets::labelButton(place(0), "账号登录", colors::blue, "child"));
  view.add("Btn_Forget", widgets::labelButton(place(1), "忘记密码", colors::purple, "key"));
  view.add("Btn_WeiXin",
           widgets::labelButton(place(2), "微信登录", colors::green, "speech-balloon"));
  site.package("LoginView.zip", Package("LoginView", view));
});

}  // namespace
}  // namespace kit
