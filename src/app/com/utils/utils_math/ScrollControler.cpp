/*
 * Moves the content with one frame listener at a time: `follow` while the pointer is down, then
 * `coast` until the speed is used up. Both listeners live in `_motion`, so resetting that scope
 * ends whichever is running, and each new input does so first. Positions run from 0 at the start
 * of the content down to a negative far end; a drag may leave that range, and `clamp` brings the
 * content back.
 */
#include "app/com/utils/utils_math/ScrollControler.h"

#include "platform/display/Stage.h"

namespace app::com::utils::utils_math {
namespace {

/// A finger that moves less than this is tapping something in the content.
constexpr double tapTolerance = 14;
/// A fling's speed is the pointer's mean movement in this time.
constexpr double speedInterval = 20;

double stopAtEnds(double position, double& speed, double content, double viewport) {
  // Content of 1000 in a viewport of 645 ends at -355. Content that fits gives 0, which pins it to
  // the start.
  const double farEnd = std::min(viewport - content, 0.0);
  if (position <= farEnd || position >= 0) {
    speed = 0;
  }
  return std::clamp(position, farEnd, 0.0);
}

double slowedDown(double speed) {
  // Each frame takes 1 off the speed. A button's 10 thus moves the content 10 + 9 + … + 4 = 49
  // pixels, unless an end comes first.
  return speed > 0 ? speed - 1 : speed < 0 ? speed + 1 : 0;
}

}  // namespace

ScrollControler::ScrollControler(DisplayObject& contentGroup, DisplayObject& parent,
                                 ScrollBar& scrollBarRef, const ScrollLayout& layout)
    : _contentGroup(contentGroup), _parent(parent), _scrollBarRef(scrollBarRef), _layout(layout) {
  contentGroup.on(events::press, *this, &ScrollControler::onPress);
  parent.on(events::wheel, *this, &ScrollControler::onWheel);
  contentGroup.on(events::removedFromStage, *this, [this] {
    _motion.reset();
    // The qualified call erases the bar at once; the bar's own `clear` would start a fade.
    _scrollBarRef.Shape::clear();
    clamp();
  });
}

void ScrollControler::attach(DisplayObject& button, int speed) {
  button.on(events::click, *this, [this, speed] { letGo({0, speed}); });
}

Point ScrollControler::pointer() const {
  // Measured in the parent, which does not move with the content, so that `_currentMouseOffset`
  // stays valid during a drag.
  return _parent.fromStage(Stage::current().pointer());
}

void ScrollControler::onPress() {
  _start = pointer();
  _startTime = Loop::current().now();
  _currentMouseOffset = _start - _contentGroup.position();
  _motion.reset();
  Loop::current().on(events::frame, _motion, [this] { follow(); });
  Stage::current().on(events::release, _motion, [this] { onRelease(); });
  Stage::current().on(events::pointerLeft, _motion, [this] { letGo({}); });
}

void ScrollControler::onWheel(WheelEvent& event) {
  // A notch moves as far as a desktop's three lines, across where only that way scrolls.
  constexpr double notchLength = 120;
  const double step = event.notches * notchLength;
  const Point before = _contentGroup.position();
  // Also ends a drag or fling in progress, which would move the content again on the next frame.
  _motion.reset();
  moveTo(before + (_layout.verticalScrollEnabled ? Point{0, step} : Point{step, 0}));
  clamp();
  // At an end nothing has moved, so the event is left to travel on to other listeners.
  if (_contentGroup.position() != before) {
    event.stopPropagation();
    _scrollBarRef.update(_contentGroup.x(), _contentGroup.y());
    // Comes to rest at once, which takes the bar away again.
    letGo({});
  }
}

void ScrollControler::follow() {
  moveTo(pointer() - _currentMouseOffset);
  _scrollBarRef.update(_contentGroup.x(), _contentGroup.y());
  // The sum is the pointer's movement along the scrolling axes only: on a locked axis the position
  // stays put and the terms cancel. Moving 20 sideways in a vertical list therefore still counts
  // as a tap.
  if ((_contentGroup.position() + _currentMouseOffset - _start).length() > tapTolerance) {
    Stage::current().cancelClick();
  }
}

void ScrollControler::onRelease() {
  const auto duration = static_cast<double>(Loop::current().now() - _startTime);
  // A drag of 100 pixels in 100 milliseconds gives a speed of 20. A release with no time elapsed
  // gives no fling.
  const Point speed = duration > 0 ? (pointer() - _start) * (speedInterval / duration) : Point{};
  // The way back from a scaled stage must not turn 20 into 19.999…, which would be cut to 19.
  const auto cut = [](double value) { return std::trunc(value * (1 + 1e-9)); };
  letGo({cut(speed.x), cut(speed.y)});
  // Has to follow `letGo`, because it also clears the new speed on an axis that was released at or
  // past an end.
  clamp();
}

void ScrollControler::letGo(Point speed) {
  _speed = speed;
  _motion.reset();
  Loop::current().on(events::frame, _motion, [this] { coast(); });
}

void ScrollControler::coast() {
  _speed = {std::abs(_speed.x) < slowest ? 0 : _speed.x,
            std::abs(_speed.y) < slowest ? 0 : _speed.y};
  const bool hasStopped = _speed == Point{};
  moveTo(_contentGroup.position() + _speed);
  clamp();
  // The bar fades only after a frame at zero speed, so `letGo({})` also passes through here once.
  if (hasStopped) {
    _scrollBarRef.clear();
    _motion.reset();
    return;
  }
  _speed = {slowedDown(_speed.x), slowedDown(_speed.y)};
  _scrollBarRef.update(_contentGroup.x(), _contentGroup.y());
}

void ScrollControler::moveTo(Point position) {
  _contentGroup.setPosition({_layout.horizontalScrollEnabled ? position.x : _contentGroup.x(),
                             _layout.verticalScrollEnabled ? position.y : _contentGroup.y()});
}

void ScrollControler::clamp() {
  const auto& [horizontal, vertical, content, viewport] = _layout;
  _contentGroup.setPosition(
      {stopAtEnds(_contentGroup.x(), _speed.x, content.width, viewport.width),
       stopAtEnds(_contentGroup.y(), _speed.y, content.height, viewport.height)});
}

}  // namespace app::com::utils::utils_math
