// The root of the windows: covers the stage, scaled evenly from a design size.
#pragma once

#include "platform/ui/Widget.h"

namespace platform::ui {

class Root final : public Widget, public Current<Root> {
 public:
  /// Puts a new root into the stage's window layer, which owns it.
  static Root& make(Size designSize);

  /// Adds the window on top, or brings it there.
  void showWindow(Widget& window) { addChild(window); }
  /// Shows a view of the root's size above everything, movie screens included, whatever the window
  /// layer's switches say. It goes with its `dispose` or `removeFromParent`.
  void showPopup(const Ptr<Widget>& view);
  /// Whether nothing lies above the window: no other window, and no popup.
  bool isOnTop(const Widget& window) const;
  Container& popups() { return *_popups; }

 private:
  void fitStage();
  Ptr<Container> _popups;
};

}  // namespace platform::ui
