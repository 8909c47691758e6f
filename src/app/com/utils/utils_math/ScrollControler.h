// Moves the content of a `ScrollableContainer`: by dragging, with inertia and hard stops at both
// ends, by buttons and by the mouse wheel.
#pragma once

#include "app/com/utils/utils_math/ScrollBar.h"
#include "platform/base/Loop.h"

namespace app::com::utils::utils_math {

class ScrollControler final : public Owner {
 public:
  /// `parent` owns the other three and the controller.
  ScrollControler(DisplayObject& contentGroup, DisplayObject& parent, ScrollBar& scrollBarRef,
                  const ScrollLayout& layout);

  /// A button that scrolls towards the top, or towards the bottom.
  void up(DisplayObject& button) { attach(button, buttonSpeed); }
  void down(DisplayObject& button) { attach(button, -buttonSpeed); }

 private:
  /// Speeds are whole pixels per frame.
  static constexpr int buttonSpeed = 10;
  static constexpr int slowest = 4;

  void attach(DisplayObject& button, int speed);
  Point pointer() const;
  void onPress();
  void onWheel(WheelEvent& event);
  void follow();
  void onRelease();
  void letGo(Point speed);
  void coast();
  void moveTo(Point position);
  void clamp();

  DisplayObject& _contentGroup;
  DisplayObject& _parent;
  ScrollBar& _scrollBarRef;
  const ScrollLayout& _layout;
  Point _speed;
  Point _start;
  Millis _startTime = 0;
  /// The pointer's position less the content's, at the press.
  Point _currentMouseOffset;
  /// The listeners of the present drag or fling.
  Scope _motion{*this};
};

}  // namespace app::com::utils::utils_math
