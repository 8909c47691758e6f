/*
 * Builds the clip that covers the 1280 by 800 page while files load. The constructor puts all that
 * is drawn into `_face`, while the touch area belongs to the clip itself, so the face can be
 * hidden and the presses are still taken. `begin` finds the parts by name and resets them, decides
 * whether the face shows at once, and starts the timer that `finish` cancels.
 */
#include "app/core/Math_core/PB1.h"

#include "app/com/conf/Global.h"
#include "app/com/utils/utils_math/Util.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace app::core::Math_core {
namespace {

constexpr Rect page{0, 0, 1280, 800};
constexpr Rect track{380, 470, 520, 40};
constexpr Millis noticeableWait = 200;

/// The ladder of the application's name, with the sun at its top.
void drawLadder(Shape& shape) {
  constexpr Point foot{640, 420};
  constexpr double halfWidth = 48;
  shape.fill(Path::rect(Rect::around(foot - Point{0, 226}, {88, 88}), 44), {0xFFC53D});
  for (const double side : {-halfWidth, halfWidth}) {
    shape.stroke(Path::line(foot + Point{side, 0}, foot + Point{side, -180}), {0xD99B55, 14});
  }
  // The rungs lie 24, 68, 112 and 156 above the foot, all below the upper end of the rails at 180.
  for (double height = 24; const Color color : {0x4CC26B, 0x3FA9F5, 0x9B7BF0, 0xFF8A3D}) {
    shape.stroke(Path::line(foot - Point{halfWidth, height}, foot + Point{halfWidth, -height}),
                 {color, 16});
    height += 44;
  }
}

}  // namespace

PB1::PB1() : _face(add<Container>()) {
  setName("PB1");
  Util::fillStage(*this, page.size());
  setTouchArea(page);
  setChildrenTouchable(false);
  auto& ground = _face.add<Shape>();
  ground.fill(Path::rect(page), {0x8FD6FF, 0xDDF3FB});
  ground.draw(Path::rect(track, track.height / 2), Fill{0xFFFFFF}, Stroke{0xE6D3A3, 3});
  drawLadder(ground);

  const Rect inside = track.grown(-6);
  auto& bar = _face.add<Shape>();
  bar.setName("progressBar");
  // The path begins at the shape's own origin and the shape is then moved into the track, so a
  // change of the x scale keeps the bar's left end in place.
  bar.fill(Path::rect({{}, inside.size()}, inside.height / 2), {0x4CC26B});
  bar.setPosition(inside.origin());
  for (const char* name : {"tip", "perCent", "loadNum"}) {
    auto& field =
        _face.add<TextField>("", TextFormat{.size = 28, .color = 0x4A3728, .align = Align::Centre},
                             TextBox{.size = {page.width, 48}});
    field.setName(name);
    // All three texts share one place, y 534 (470 + 40 + 24), so they would overlap if shown
    // together; `begin` hides the two counters.
    field.setY(track.bottom() + 24);
  }
}

void PB1::begin() {
  child("progressBar").setScale(0, 1);
  text("tip").setText("");
  for (const auto& [name, start] : {std::pair{"perCent", "0%"}, std::pair{"loadNum", "0/0"}}) {
    text(name).setText(start);
    text(name).setVisible(false);
  }
  Stage& stage = Global().MainStage;
  // The face shows at once only if the stage has no other shown child with a name. Children
  // without a name and other `PB1` clips do not count as a screen.
  _face.setVisible(std::ranges::none_of(stage.children(), [](const Ptr<DisplayObject>& child) {
    return child->isShown() && !child->name().empty() && !child->is<PB1>();
  }));
  Loop::current().after(noticeableWait, _waiting, [this] { _face.setVisible(true); });
  stage.addChild(*this);
}

}  // namespace app::core::Math_core
